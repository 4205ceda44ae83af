#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace quoffles {

/// The base of views that draw themselves from records: `AbstractView<Data>` keeps what to show, and
/// `AbstractView<Data, Args>` also how to show it. The records start empty and are kept by value.
template <class... Records>
class AbstractView;

template <>
class AbstractView<> : public Component {
public:
    /// Stops the work of the last drawing and draws from the stored records.
    void Refresh() {
        StopExecutable();
        Draw();
    }

    /// Stops the timers, tweens and subscriptions that drawing started. Disabling the view does it too, and
    /// enabling it again does not draw.
    virtual void StopExecutable() {}

protected:
    virtual void Draw() = 0;
    /// An override must call this one.
    void OnDisable() override { StopExecutable(); }
};

template <class TData>
class AbstractView<TData> : public AbstractView<> {
public:
    using AbstractView<>::Refresh;

    void Refresh(TData data) {
        m_Data = std::move(data);
        Refresh();
    }

    const TData& CurData() const { return m_Data; }

private:
    TData m_Data{};
};

template <class TData, class TArgs>
class AbstractView<TData, TArgs> : public AbstractView<TData> {
public:
    using AbstractView<TData>::Refresh;

    void Refresh(TData data, TArgs args) {
        m_Args = std::move(args);
        Refresh(std::move(data));
    }

    const TArgs& CurArgs() const { return m_Args; }

private:
    TArgs m_Args{};
};

}  // namespace quoffles

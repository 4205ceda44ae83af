#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace quoffles {

/// A view that stands for a kind. Hints and help look for it on whatever was tapped.
class IKindable {
public:
    virtual ~IKindable() = default;

    /// Empty while it stands for nothing.
    virtual std::string GetKind() const = 0;
};

/// Gives a node a fixed kind, chosen by the layout that builds it.
class EditorKindable : public Component, public IKindable {
public:
    explicit EditorKindable(std::string kind) : m_Kind(std::move(kind)) {}

    std::string GetKind() const override { return m_Kind; }

private:
    std::string m_Kind;
};

}  // namespace quoffles

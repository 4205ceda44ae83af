#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

namespace quoffles {

template <class T>
class ObjectPool;

/// What a user holds while an object is out of its pool. Copies stand for the same object.
template <class T>
class PooledObject {
public:
    T& Value() const { return *m_Data; }

    /// Does nothing once the pool is gone.
    void ReturnToPool() const {
        if (m_Pool) m_Pool->ReturnObject(*this);
    }

private:
    friend class ObjectPool<T>;

    PooledObject(ObjectPool<T>& pool, T data) : m_Pool(pool), m_Data(std::make_shared<T>(std::move(data))) {}

    Handle<ObjectPool<T>> m_Pool;
    std::shared_ptr<T> m_Data;
};

/// Reuses objects that appear many times a minute, such as flying icons. Main thread only.
template <class T>
class ObjectPool : public Object {
public:
    using Action = std::function<void(T&)>;

    /// `deactivator` puts an object to rest and `disposer` finally destroys it; both may be empty.
    ObjectPool(int initialSize, std::function<T()> creator, Action deactivator, Action disposer = nullptr)
        : m_Creator(std::move(creator)),
          m_Deactivator(std::move(deactivator)),
          m_Disposer(std::move(disposer)) {
        if (!m_Creator) throw std::invalid_argument("creator");
        for (int i = 0; i < initialSize; ++i) Rest(Create());
    }

    ~ObjectPool() override {
        Guarded([this] { Dispose(); });
    }

    /// Activating the object is the caller's business.
    PooledObject<T> GetObject() {
        if (m_Available.empty()) m_Available.push_back(Create());
        m_Used.push_back(std::move(m_Available.back()));
        m_Available.pop_back();
        return m_Used.back();
    }

    /// Ignores an object that is not out of this pool.
    void ReturnObject(PooledObject<T> object) {
        const auto same = [&](const PooledObject<T>& used) { return used.m_Data == object.m_Data; };
        if (std::erase_if(m_Used, same) > 0) Rest(std::move(object));
    }

    /// Destroys the resting objects, then those in use.
    void Dispose() {
        const auto available = std::exchange(m_Available, {});
        const auto used = std::exchange(m_Used, {});
        if (!m_Disposer) return;
        for (const auto& object : available) m_Disposer(object.Value());
        for (const auto& object : used) m_Disposer(object.Value());
    }

private:
    PooledObject<T> Create() { return {*this, m_Creator()}; }

    void Rest(PooledObject<T> object) {
        if (m_Deactivator) m_Deactivator(object.Value());
        m_Available.push_back(std::move(object));
    }

    std::function<T()> m_Creator;
    Action m_Deactivator;
    Action m_Disposer;
    std::vector<PooledObject<T>> m_Available;
    std::vector<PooledObject<T>> m_Used;
};

}  // namespace quoffles

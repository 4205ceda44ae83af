#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "ui/skins/key_data.h"

namespace quoffles::Skinnables {

inline constexpr const char* kDefaultKey = "default";

/// One look: the key that picks it and the options that it sets.
struct SkinnableItemData {
    std::string Key;
};

/// The base of the parts that restyle by their provider's key, from the moment they are enabled.
class Skinnable : public Component, public ISkinnable {
public:
    void OnKeyChanged(const KeyChangedArgs& args) override { Refresh(args); }

protected:
    virtual void Refresh(const KeyChangedArgs& args) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnKeyHolderKeyChanged(const std::string& key);

    std::unique_ptr<KeyHolder> m_KeyHolder;
    Connection m_Listening;
};

/// A part whose target `TItem` takes one of several looks `TData`. The default look serves every key
/// without a look of its own, and answers to the key "default".
template <class TItem, std::derived_from<SkinnableItemData> TData>
class SkinnableOf : public Skinnable {
public:
    SkinnableOf(TItem& item, TData defaultItemData, std::vector<TData> otherItemDatas = {},
                bool isManualCallRefresh = false)
        : m_Item(item),
          m_IsManualCallRefresh(isManualCallRefresh),
          m_DefaultItemData(std::move(defaultItemData)),
          m_OtherItemDatas(std::move(otherItemDatas)) {}

    bool IsManualCallRefresh() const override { return m_IsManualCallRefresh; }

protected:
    virtual void RefreshInternal(const std::string& key, const TData& data) = 0;

    TItem* Item() const { return m_Item.Get(); }

    void Refresh(const KeyChangedArgs& args) override {
        if (args.Key.empty()) return;
        if (m_IsManualCallRefresh && !args.IsForceManualCall) return;
        if (!m_Item) {
            Log::Error("stop, null {0}, this={1}", "m_Item", ToString());
            return;
        }
        if (const TData* found = Find(args.Key)) return RefreshInternal(args.Key, *found);
        const TData* fallback =
            args.CustomDefaultKey.empty() ? &ItemDatas().front() : Find(args.CustomDefaultKey);
        if (!fallback) {
            Log::Error("stop, null {0} by {1}='{2}', {3}='{4}', this={5}", "itemData", "key", args.Key,
                       "CustomDefaultKey", args.CustomDefaultKey, ToString());
            return;
        }
        RefreshInternal(args.Key, *fallback);
    }

private:
    const std::vector<TData>& ItemDatas() {
        if (!m_ItemDatas) {
            m_ItemDatas.emplace();
            m_ItemDatas->push_back(m_DefaultItemData);
            m_ItemDatas->front().Key = kDefaultKey;
            m_ItemDatas->insert(m_ItemDatas->end(), m_OtherItemDatas.begin(), m_OtherItemDatas.end());
        }
        return *m_ItemDatas;
    }

    const TData* Find(const std::string& key) {
        for (const TData& data : ItemDatas()) {
            if (data.Key == key) return &data;
        }
        return nullptr;
    }

    Handle<TItem> m_Item;
    bool m_IsManualCallRefresh;
    TData m_DefaultItemData;
    std::vector<TData> m_OtherItemDatas;
    std::optional<std::vector<TData>> m_ItemDatas;
};

}  // namespace quoffles::Skinnables

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/values/current_event.h"
#include "core/values/requirement.h"
#include "features/production/production_dialog.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/gallery.h"
#include "ui/skins/key_data.h"

namespace quoffles {

class Image;
class Label;

namespace Data {
struct CraftItem;
}
namespace ui {
class ButtonView;
class LearnArrowView;
}  // namespace ui

/// One recipe in the craft dialog's gallery: its picture, a lock while it cannot be made, and the event's
/// mark on an event's recipe. It grows toward the middle, and only the centred one shows its lock fully.
class CraftElement final : public GalleryElement<const Data::CraftItem*> {
public:
    static constexpr float maxScale = 1.55f;

    void AssignData(const Data::CraftItem* const& item) override;

    /// Null while nothing fails.
    const std::vector<Requirement>* failedRequirements() const { return m_Locked ? &m_Failed : nullptr; }
    bool locked() const { return m_Locked; }
    float currentScale() const { return m_CurrentScale; }

private:
    void ImplSetSelected(bool selected) override;
    void ImplSetDistanceFromCenter(float distance) override;
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    Handle<Image> m_ItemIcon;
    Handle<Node> m_LockIcon;
    Handle<Image> m_EventIcon;
    std::vector<Requirement> m_Failed;
    bool m_Locked = false;
    Vec2 m_InitialSize;
    float m_CurrentScale = 1;
};

/// What a crafting building makes: a gallery of its recipes, a count, and below them the ingredients of the
/// chosen recipe (energy first) against what the player has, or what it still requires. It closes with the
/// recipe and the count; the building then crafts, taking the ingredients and the energy step by step.
///
/// For each building it remembers the last recipe and count, which quest help can also preset. Without
/// help, a recipe that an open quest asks of the building comes before the remembered one.
class CraftDialog final : public ProductionResultDialog<CraftOrder>, public Skinnables::IKeyProvider {
public:
    static constexpr int kMaxCount = 99;
    /// The ingredient slots: the energy and at most four ingredients.
    static constexpr int kSlots = 5;

    void Open(const ShowCraft& request);
    /// Quest help's choice for the next opening: the recipe and its count are chosen, and the arrow of help
    /// points at what makes it.
    void Preset(const PresetCraft& request) {
        SetOpenKind(request.buildingKind, request.recipeKind, request.count);
        m_HelpRecipe = {request.buildingKind, request.recipeKind};
    }

    const std::string& building_kind() const { return m_BuildingKind; }
    /// Also gives the dialog's skinnable parts that building's look.
    void set_building_kind(std::string kind);
    Skinnables::KeyData& Key() override { return m_Key; }

    /// The recipe to select and its count the next time the dialog opens for `build`.
    void SetOpenKind(const std::string& build, const std::string& kind, int count);
    /// The recipes of the building that can be made now, in table order: not a `once` recipe made already,
    /// nor one of an event that is not running.
    std::vector<const Data::CraftItem*> GetRecipes(const IGameEvent* gameEvent) const;

    void UpdateContext() override;

    void OnCraftSelect(const Data::CraftItem* item);
    void OnIncButtonClick() { SetCount(m_Count + 1); }
    void OnDecButtonClick() { SetCount(m_Count - 1); }
    void OnCreateButtonClick();
    void OnIngridientHelpRequired(const std::string& kind) { OnHelpRequired(kind); }
    void OnRequirementHelpButton();

    /// The energy first, then each ingredient, times the count; nothing for a recipe not selected.
    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override;

    const Data::CraftItem* currentItem() const { return m_CurrentItem; }
    int count() const { return m_Count; }
    int maxCount() const;
    const GalleryScrollController<const Data::CraftItem*>& Gallery() const { return *m_Gallery; }
    /// While help's recipe is chosen: at its first short ingredient, else at the create button.
    const ui::LearnArrowView& LearnArrow() const { return *m_LearnArrow; }

private:
    struct OpenKind {
        std::string kind;
        int count = 1;
    };

    /// As high as the recipes, their ingredients and the buttons: no empty sheet under them.
    ui::CardSize Size() const override { return ui::CardSize::Medium; }
    void BuildCard(ui::Card& card) override;
    void RefreshOffers() override { UpdateIngredients(); }

    void DialogDidClose(bool dismissed) override;
    void PointAtNextStep();
    /// Has the dialog open on the first recipe of this building that an open quest still asks for, with
    /// enough crafts for what is missing.
    void OpenOnQuestRecipe();

    void SetCount(int n);
    /// Create, + and - by the selection, and the count on the create button.
    void SyncButtonsState();
    void UpdateIngredients();
    void UpdateRequirements();
    const OpenKind* Remembered() const;
    int EnergyAvailable() const;

    std::string m_BuildingKind;
    Skinnables::KeyData m_Key;
    std::map<std::string, OpenKind, std::less<>> m_OpenKinds;
    const Data::CraftItem* m_CurrentItem = nullptr;
    int m_Count = 1;
    std::vector<Requirement> m_Failed;

    Handle<GalleryScrollController<const Data::CraftItem*>> m_Gallery;
    Handle<Label> m_CraftTitleText;
    Handle<Node> m_IngridientsPanel;
    Handle<CostPanel> m_Ingridients;
    Handle<Node> m_RequirementsPanel;
    Handle<Node> m_RequirementLines;
    Handle<Node> m_EmptyNote;
    Handle<ui::ButtonView> m_CreateButton;
    Handle<ui::LearnArrowView> m_LearnArrow;
    /// The building and the recipe that quest help chose for that building's next opening.
    std::pair<std::string, std::string> m_HelpRecipe;
    Handle<Label> m_CountLabel;
    Handle<ui::ButtonView> m_IncButton;
    Handle<ui::ButtonView> m_DecButton;
};

}  // namespace quoffles

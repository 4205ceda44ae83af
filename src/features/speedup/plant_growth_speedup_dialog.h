#pragma once

#include <string>

#include "play/taps/tap_requests.h"
#include "ui/dialogs/dialog_result.h"
#include "ui/lists/list_element.h"
#include "ui/panels/swipe_panel_dialog.h"

namespace quoffles {

class BoardObject;
class Button;
class IFertile;
class Image;
class Label;

namespace Data {
struct FertilizerItem;
}

namespace Views {
class TimerView;
}

/// One fertiliser on offer: which, how many the player has, and whether a recipe makes it.
struct PlantGrowthSpeedupDialogElementData {
    const Data::FertilizerItem* fertilizer = nullptr;
    int available = 0;
    bool crafted = false;
};

/// A fertiliser with its count, and a button to apply it, or to craft or buy more when there is none.
class PlantGrowthSpeedupDialogElement final : public BaseElement<PlantGrowthSpeedupDialogElementData> {
public:
    Handle<Image> m_Icon;
    Handle<Label> m_Name;
    Handle<Button> m_ButtonBuy;
    Handle<Button> m_ButtonApply;
    Handle<Label> m_AvailableCountLabel;

    void AssignData(const PlantGrowthSpeedupDialogElementData& data) override;
    /// The fertiliser's kind; empty before the first AssignData.
    const std::string& kind() const { return m_Kind; }

private:
    std::string m_Kind;
};

/// Offers the two fertilisers that hasten what grows on one object, with the time it still needs. Applying
/// one fertilises the object at once in the board's fast-growth mode; for one that the player lacks it leads
/// to where it is made, or to the shop. It closes by itself once the object has stopped growing.
class PlantGrowthSpeedupDialog final : public ResultDialog<const Data::FertilizerItem*, SwipePanelDialog> {
public:
    void Open(const ShowPlantGrowthSpeedupDialog& request);

    /// What is sped up, set by the opener.
    Handle<BoardObject> fertilizedObject;

    void UpdateContext() override;
    void OnElementSelected(const PlantGrowthSpeedupDialogElement& element);

    PlantGrowthSpeedupDialogElement& HalfGrowthElement() const { return *m_SpeedupElement_50Pct; }
    PlantGrowthSpeedupDialogElement& FullGrowthElement() const { return *m_SpeedupElement_100Pct; }
    Views::TimerView& Timer() const { return *m_TimerView; }

private:
    void BuildCard(ui::Card& card) override;
    bool IsRefreshOnOrientationChanged() const override { return true; }

    /// Null once it has stopped growing or gone.
    IFertile* GrowingObject() const;
    PlantGrowthSpeedupDialogElementData DataOf(const std::string& kind) const;
    void Apply(const Data::FertilizerItem& fertilizer);
    void GetMore(const PlantGrowthSpeedupDialogElementData& data);
    void Bind(PlantGrowthSpeedupDialogElement& element);

    Handle<PlantGrowthSpeedupDialogElement> m_SpeedupElement_50Pct;
    Handle<PlantGrowthSpeedupDialogElement> m_SpeedupElement_100Pct;
    Handle<Views::TimerView> m_TimerView;
};

}  // namespace quoffles

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/production/production_dialog.h"
#include "objects/buildings/building_requests.h"
#include "ui/lists/gallery.h"
#include "ui/lists/scroll_panel.h"

namespace quoffles {

namespace Data {
struct ResearchItem;
struct Researches;
}  // namespace Data

class ResearchesDialog;

/// The gallery's picture of a building whose researches can be studied.
class ResearchesDialogGalleryElement final : public GalleryElement<std::string> {
public:
    void AssignData(const std::string& building) override;

private:
    void ImplSetSelected(bool selected) override;

    Handle<Image> m_Image;
};

/// The card of one research: its picture, name and what it teaches, and its price, study time and study
/// button; or, while it is locked, the first unmet requirement with its help.
class ResearchesDialogElement final : public BaseElement<const Data::ResearchItem*> {
public:
    explicit ResearchesDialogElement(ResearchesDialog& dialog) : m_Dialog(dialog) {}

    void AssignData(const Data::ResearchItem* const& research) override;
    const Data::ResearchItem& Research() const { return *Data(); }

    /// Study: plays the price's unavailable effect while the player is short of it, else hands the card to
    /// the dialog.
    void OnStudyClick();
    void OnHelpClick();
    /// What the arrow of help points at: the help of the lock, the first short price, or Study.
    Node* NextStep() const;

private:
    void Wake() override;
    /// Finds the parts, once. A list may fill an element that it made while hidden, before it woke.
    void FindParts();

    ResearchesDialog& m_Dialog;
    std::vector<Requirement> m_Failed;
    bool m_PartsFound = false;
};

/// The researches that the science machine offers, grouped by the building they belong to: a gallery of the
/// buildings on top, and the researches of the one in the middle below, each with its price and time or its
/// lock. Studying one closes the dialog and has the research service begin it.
class ResearchesDialog final : public ProductionDialog {
public:
    /// The table lives as long as the run.
    explicit ResearchesDialog(const Data::Researches* researches) : m_Researches(researches) {}

    void Open(const ShowResearches& request);
    /// A research to show once, on its building's page, with the arrow of help on its next step while the
    /// dialog is open: set by the quests' help before the dialog opens.
    void SetOpenKind(std::string kind) {
        m_HelpKind = kind;
        m_OpenKind = std::move(kind);
    }
    const std::string& OpenKind() const { return m_OpenKind; }
    const ui::LearnArrowView& LearnArrow() const { return *m_LearnArrow; }

    /// Not yet studied, and available for the running event.
    bool IsOffered(const Data::ResearchItem& research) const;
    /// The buildings of the offered researches, each once, in the order of the table.
    std::vector<std::string> OfferedBuildings() const;
    const std::string& SelectedBuilding() const { return m_SelectedBuilding; }
    /// The researches listed now.
    std::vector<std::string> ListedKinds() const;

    void UpdateContext() override;
    void OnBuildingSelected(const std::string& building);
    void OnResearchesDialogElementSelected(const ResearchesDialogElement& element);

    std::vector<NKind> AdminGetResourceList(const Node* target) override;
    void AdminForceUpdateInterface() override { RefreshOffers(); }

protected:
    void RefreshOffers() override { UpdateResearchesPanel(false); }
    void DialogDidClose(bool dismissed) override;

private:
    void BuildCard(ui::Card& card) override;
    void UpdateResearchesPanel(bool resetScrollPosition);
    /// Points the arrow at the card of the research that help asked for, when it is in view.
    void PointAt(const Data::ResearchItem& research, ResearchesDialogElement& element);

    const Data::Researches* m_Researches;
    std::string m_SelectedBuilding;
    std::string m_OpenKind;
    std::string m_HelpKind;
    Handle<ui::LearnArrowView> m_LearnArrow;
    Handle<GalleryScrollController<std::string>> m_Gallery;
    Handle<Label> m_BuildingNameLabel;
    Handle<ScrollPanelVertical<const Data::ResearchItem*>> m_ResearchesScrollPanel;
    Handle<Node> m_Empty;
    Connection m_GallerySelection;
};

}  // namespace quoffles

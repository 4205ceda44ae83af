/*
 * Checks the admin page for saves when there is neither a save store nor a backend channel behind
 * it, and how a row of its list is worded. The fixture builds the page into the interface, and the
 * tests type into its inputs and press its buttons.
 */
#include "features/admin/admin_save_load_panel.h"

#include "engine/text/text_input.h"
#include "engine/widgets/controls/button.h"
#include "tests/ui_support/kit_test.h"

namespace quoffles {
namespace {

class AdminSaveLoadPanelTest : public KitTest {
protected:
    AdminSaveLoadPanelTest() {
        m_Page = AdminSaveLoadPanelController::Build().AddTo(Ui()).Require<AdminSaveLoadPanelController>();
        RunFrames();
    }

    Handle<AdminSaveLoadPanelController> m_Page;
};

TEST_F(AdminSaveLoadPanelTest, WithoutTheStoreNothingIsSavedAndWhatWasTypedStays) {
    // A comment without a name: this save ends before the store is asked for, so the warning that
    // the named save brings below does not appear.
    m_Page->SaveCommentInput().SetText("before the fair");
    m_Page->OnSaveButtonClicked();
    EXPECT_THAT(TakeLog(LogType::Warning), testing::IsEmpty());

    m_Page->SaveNameInput().SetText("spring");
    m_Page->LatestSavesCountInput().SetText("5");
    TapOn(ui::Element::Below(m_Page->GetNode(), "Save"));
    EXPECT_THAT(TakeLog(LogType::Warning), testing::Contains("[Corvane] AdminSaveLoadProxy is not set"));
    EXPECT_EQ(m_Page->SaveNameInput().Text(), "spring");
    EXPECT_EQ(m_Page->SaveCommentInput().Text(), "before the fair");
    EXPECT_EQ(m_Page->LatestSavesCountInput().Text(), "5");

    // Without the backend's admin channel the buttons send nothing, and the list stays as it was.
    m_Page->OnGetLatestButtonClicked();
    m_Page->OnSearchButtonClicked();
    EXPECT_TRUE(m_Page->Shown().empty());
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(AdminSaveLoadPanelTest, ARowShowsTheTimeNameAndComment) {
    // 86,400 seconds are one day past the epoch, which gives 02.01.1970. The time of day that
    // follows the date is left out of the check.
    const AdminSaveLoadPanelController::SaveViewData save{
        {1}, "spring", "sown", Timestamp::FromSeconds(86'400)};
    EXPECT_THAT(AdminSaveLoadPanelController::RowText(save), testing::EndsWith("] spring (sown)"));
    EXPECT_THAT(AdminSaveLoadPanelController::RowText(save), testing::StartsWith("[02.01.1970 "));
}

}  // namespace
}  // namespace quoffles

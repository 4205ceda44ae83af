/*
 * Shows two farm records side by side and has the player choose which valley to go on with. Open
 * wraps the request's callback as a dialog result, Show stores the records, BuildCard makes the
 * labels and UpdateContext fills them. Switching closes the dialog at once with RT_YES, while
 * keeping asks for a confirmation first and then closes with RT_NO.
 */
#include "features/remote_save/previous_valley_dialog.h"

#include "core/data/data_registry.h"
#include "core/data/progression/promotions.h"
#include "engine/base/text.h"
#include "engine/text/label.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

/// A picture and a number beside it.
Element Amount(std::string_view sprite, Handle<Label>& label, std::string name) {
    return Row(Picture(sprite, kIconSize * 0.8f), Text(kHeadingText).Bind(label)).Named(std::move(name));
}

/// One farm's column: whose it is, its level, its experience towards the next, gold and coins.
Element FarmColumn(std::string_view caption, auto& labels, std::string name) {
    return Well(Text(caption, kNameText).Named("Caption"),
                Text(kHeadingText).Named("Level").Bind(labels.level),
                Row(Picture("Exp", kIconSize * 0.8f), Text(kHeadingText).Named("Exp").Bind(labels.exp),
                    Text(kNoteText).Named("ExpReq").Bind(labels.expReq))
                    .Gap(0),
                Amount("Gold", labels.golds, "Gold"), Amount("Coins", labels.coins, "Coins"))
        .Named(std::move(name))
        .Share(1);
}

}  // namespace

void PreviousValleyDialog::Open(const ShowPreviousValleyDialog& request) {
    // The callback is copied into the lambda, because the request is only borrowed for this call
    // and the answer comes later.
    Show(request.local, request.remote, [onResult = request.onResult](const MessageRetval& retval) {
        if (!onResult) return true;
        // Only RT_YES switches. Whatever else the dialog is closed with counts as Keep.
        return onResult(retval == MessageRetval::RT_YES ? PreviousValleyAnswer::Switch
                                                        : PreviousValleyAnswer::Keep);
    });
}

void PreviousValleyDialog::Show(Descriptor currentFarm, Descriptor foundFarm,
                                DialogResult<MessageRetval> result) {
    // A request made while the dialog is open is dropped whole, its callback included, so the
    // farms on show and the pending answer stay together.
    if (IsOpen()) return;
    m_CurrentFarm = std::move(currentFarm);
    m_FoundFarm = std::move(foundFarm);
    ResultDialog::Show(std::move(result));
}

void PreviousValleyDialog::BuildCard(ui::Card& card) {
    card.Title("previous_valley_title")
        .Body(Text("previous_valley_desc").Wide(),
              Row(FarmColumn("previous_valley_found", m_Found, "FoundFarm"),
                  FarmColumn("previous_valley_current", m_Current, "CurrentFarm"))
                  .Named("Farms")
                  .Wide(),
              Row(TextButton("bt_keep_valley", Hue::Blue)
                      .Named("Keep")
                      .OnClick(*this, [this] { OnKeepCurrentFarmButtonClick(); }),
                  TextButton("bt_switch_valley")
                      .Named("Switch")
                      .OnClick(*this, [this] { OnSwitchFarmButtonClick(); }))
                  .Named("Buttons"));
}

void PreviousValleyDialog::UpdateContext() {
    // Fill writes through the label handles that BuildCard has bound, so the card must have been
    // built by now.
    m_Found.Fill(m_FoundFarm);
    m_Current.Fill(m_CurrentFarm);
}

void PreviousValleyDialog::FarmLabels::Fill(const Descriptor& farm) const {
    level->SetText(Lang::GetReplaceString("level_progress", "__LEVEL__", std::to_string(farm.level)));
    exp->SetText(std::to_string(farm.exp));
    expReq->SetText(RequiredExperienceText(farm.level));
    golds->SetText(std::to_string(farm.golds));
    coins->SetText(std::to_string(farm.coins));
}

std::string PreviousValleyDialog::RequiredExperienceText(int level) {
    const auto& promotions = DataRegistry::Get<Data::Promotions>();
    // The requirement shown is that of the next level: at level 4 the row for 5 is looked up, and
    // an experience of 900 there gives "/900". When there is no next row the last row's figure is
    // shown, and an empty table gives an empty text.
    if (const Data::PromotionItem* next = promotions.Find(level + 1))
        return "/" + std::to_string(next->experience);
    const auto rows = promotions.Items();
    return rows.empty() ? "" : "/" + std::to_string(rows.back().experience);
}

void PreviousValleyDialog::OnSwitchFarmButtonClick() {
    Close(MessageRetval::RT_YES);
}

void PreviousValleyDialog::ShowFailure(PreviousValleyAnswer answer) {
    const char* text = answer == PreviousValleyAnswer::Switch ? "previous_valley_switch_failed"
                                                              : "previous_valley_keep_failed";
    if (const auto message = DialogManager::CreateMessageDialog(
            Lang::GetString("previous_valley_failed_title"), Lang::GetString(text))) {
        message->AddOKButton();
        message->Show();
    }
}

void PreviousValleyDialog::OnKeepCurrentFarmButtonClick() {
    const auto confirmation = DialogManager::CreateMessageDialog(Lang::GetString("message"),
                                                                 Lang::GetString("will_loose_progress"));
    confirmation->AddOKButton();
    confirmation->AddNOButton();
    // The handle is tested when the answer arrives, since this dialog may be gone by then. Only a
    // yes closes it, with the RT_NO that Open turns into Keep; after any other answer it stays
    // open and the player can still choose.
    confirmation->Show([self = Handle<PreviousValleyDialog>(this)](const MessageRetval& retval) {
        if (retval == MessageRetval::RT_YES && self) self->Close(MessageRetval::RT_NO);
        return true;
    });
}

}  // namespace quoffles

/*
 * Puts together a mailbox dialog from the kit's parts and looks for layout faults in two
 * languages, with mails and without. BuildMailbox turns each mail into a row, lays the list and
 * the note for an empty box over each other in the card's body, and hands back both. The test then
 * shows one of the two, turns the screen through three sizes, and takes a shot at each.
 */
#include "tests/ui_support/kit_test.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

// Holds views only, so the texts must outlive it. BuildMailbox copies them into strings where a
// recipe keeps them for later.
struct Mail {
    std::string_view sprite;
    std::string_view from;
    std::string_view what;
    std::string_view time;
};

/// A mailbox of gifts: rows with a picture, a sender and a button, or a note that says why there are none.
struct MailboxView {
    // The scrolling list, bound while the body is built.
    Handle<Node> rows;
    // The note that stands in the list's place when there are no mails.
    Handle<Node> empty;
};

// Leaves both the list and the note as built: which of them shows is up to the caller, who has to
// switch the other off.
MailboxView BuildMailbox(ui::Card& card, std::string_view title, std::string_view emptyText,
                         std::string_view take, const std::vector<Mail>& mails) {
    using namespace ui;
    MailboxView view;
    std::vector<Element> rows;
    rows.reserve(mails.size());
    for (const Mail& mail : mails) {
        rows.push_back(ListRow(Slot(mail.sprite, 140),
                               Column(Verbatim(std::string(mail.from), kNameText.Left()),
                                      Verbatim(std::string(mail.what), kNoteText.Left()))
                                   .Align(Spot::kLeft)
                                   .Gap(4)
                                   .Wide(),
                               Stack(TimerPlate().Then([time = std::string(mail.time)](Node& node) {
                                   // Runs when the row is built, not here, which is why the text
                                   // is captured as a string of its own.
                                   Element::Part<Label>(*node.Find("Time")).SetText(time);
                               }),
                                     TextButton(Hue::Green).Then([take = std::string(take)](Node& node) {
                                         node.Require<ButtonView>().SetCaption(take);
                                     }))
                                   .Gap(kSmallGap)));
    }
    card.SetTitle(title);
    // Layers gives the list and the note the same room, so either can fill the body alone.
    card.Body(Layers(Scroll(rows).Bind(view.rows),
                     EmptyNote().Bind(view.empty).Then([text = std::string(emptyText)](Node& node) {
                         Element::Part<Label>(node).SetText(text);
                     }))
                  .Fill());
    // The handles are set by now, since Body has built the recipe.
    return view;
}

class ListDialogTest : public KitTest {};

TEST_F(ListDialogTest, ARowListAndItsEmptyNoteFitInBothShapesAndLanguages) {
    const std::vector<Mail> english{
        {"fr_carrot", "Hazel", "Sent you 3 carrots", "2 h"},
        {"coins", "Bramble the Badger", "A gift of coins for your new barn", "1 d"},
        {"fr_pumpkin", "Old Thistle", "Pumpkins from the market", "5 min"}};
    const std::vector<Mail> russian{
        {"fr_carrot", "Орешек", "Прислал вам 3 морковки", "2 ч"},
        {"coins", "Барсук Ежевичник", "Монеты в подарок к вашему новому амбару", "1 д"},
        {"fr_pumpkin", "Старый Чертополох", "Тыквы с ярмарки", "5 мин"}};
    const auto check = [&](const char* name, const std::vector<Mail>& mails, std::string_view title,
                           std::string_view empty, std::string_view take) {
        ui::Card& card = ui::Card::AddTo(Ui(), ui::CardSize::Full);
        const MailboxView view = BuildMailbox(card, title, empty, take, mails);
        // The two conditions are opposites, so exactly one of the layers is active.
        view.empty->SetActive(mails.empty());
        view.rows->SetActive(!mails.empty());
        // One upright size and two wide ones, of which 1024x768 is the squarer and leaves less
        // width for its height.
        for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1280, 720}, Vec2i{1024, 768}}) {
            Turn(size);
            EXPECT_THAT(Faults(), IsEmpty()) << name << " at " << size.x << "x" << size.y;
            Shot(fmt::format("{}-{}x{}", name, size.x, size.y));
        }
        card.GetNode().Destroy();
        RunFrames();
        // Each check starts from the same upright screen, whatever size the last one ended with.
        Turn({1080, 1920});
    };
    check("en", english, "Mailbox", "", "Take");
    check("ru", russian, "Почта", "", "Забрать");
    // Without mails no row is made, so the caption of the button plays no part here.
    check("en-empty", {}, "Mailbox", "No gifts yet. Ask your friends for some!", "Take");
    check("ru-empty", {}, "Почта", "Подарков пока нет. Попросите друзей прислать их!", "Забрать");
}

}  // namespace
}  // namespace quoffles

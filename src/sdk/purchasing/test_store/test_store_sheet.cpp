/*
 * Puts the purchase question on the screen and passes the player's reply back once. Show hangs a
 * new node under the SDK facade, Build fills it and connects the buttons and the back key, and all
 * ways out meet in Close. A shared registration holds the sheet that is up: Show checks and sets
 * it, and Close clears it.
 */
#include "sdk/purchasing/test_store/test_store_sheet.h"

#include "engine/assets/assets.h"
#include "engine/base/color.h"
#include "engine/input/input.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/stack_layout.h"
#include "sdk/facade/corvane.h"
#include "sdk/lang/lang.h"

namespace quoffles::Store {

namespace {

/// Above every dialog, below the admin's log banner.
constexpr int kSortOrder = 31000;
constexpr float kSheetWidth = 1000;
constexpr float kPadding = 48;
constexpr float kButtonHeight = 120;

constexpr Color kInk = Color::Hex(0x1f2328);
constexpr Color kMuted = Color::Hex(0x59636e);

// Reached as a Service, so the whole program sees the same handle, and that limits it to one sheet
// at a time.
struct Registration {
    Handle<TestStoreSheet> current;
};

/// The store's own surfaces are white, nine-sliced and tinted, as a device draws them.
Image& AddSurface(Node& node, std::string_view sprite, Color color) {
    Image& image = node.Add<Image>(Service<Assets>().GetSprite(sprite), ImageMode::Sliced);
    image.SetColor(color);
    return image;
}

// The text is escaped, so that markup characters in a product title or a translation show as plain
// characters.
Label& AddText(Node& parent, std::string name, std::string_view text, const TextFormat& format, Color color) {
    Box& box = AddBox(parent, std::move(name));
    return box.GetNode().Add<Label>(EscapeMarkup(text), format, TextLook{.fill = color});
}

// The surface and the button share one node, while the caption sits in a child box that keeps 16
// units free at the sides and 8 above and below. The button is returned so that the caller can
// connect its click.
Button& AddButton(Node& parent, std::string name, std::string_view caption, Color fill, Color text) {
    Box& box = AddBox(parent, std::move(name)).SetHeight(kButtonHeight);
    box.GetNode().Add<ShareWeight>();
    AddSurface(box.GetNode(), "test_store_button", fill);
    Button& button = box.GetNode().Add<Button>();
    AddBox(box.GetNode(), "Caption")
        .Stretch(Padding::Symmetric(16, 8))
        .GetNode()
        .Add<Label>(EscapeMarkup(caption), TextFormat{.size = 44, .minSize = 32, .bold = true},
                    TextLook{.fill = text});
    return button;
}

}  // namespace

Handle<TestStoreSheet> TestStoreSheet::Show(const Content& content, std::function<void(bool)> answer) {
    const Handle<Corvane> facade = Corvane::Instance();
    if (!facade) return nullptr;
    // Either refusal returns before `answer` is stored, so it is not called; the caller has to act
    // on the empty handle.
    if (Current()) return nullptr;
    Handle<TestStoreSheet> sheet;
    facade->GetNode().AddChild("TestStoreSheet", [&](Node& node) {
        sheet = node.Add<TestStoreSheet>();
        // Stored before Build connects the controls that lead to it.
        sheet->m_Answer = std::move(answer);
        sheet->Build(content);
    });
    Service<Registration>().current = sheet;
    return sheet;
}

Handle<TestStoreSheet> TestStoreSheet::Current() {
    return Service<Registration>().current;
}

void TestStoreSheet::Build(const Content& content) {
    Node& canvas = GetNode();
    canvas.Add<ScreenCanvas>(kSortOrder);
    // The back key is the sheet's while it is up: it takes each press as the input arrives, before the
    // dialogs and the game look for one in their updates.
    Service<Input>().evRefreshed.Connect(*this, &TestStoreSheet::OnBackPressed);

    // The backdrop takes every touch that misses the sheet, so that the game waits underneath.
    Node& backdrop = AddBox(canvas, "Backdrop").Stretch().GetNode();
    backdrop.Add<Image>(Color::Hex(0x000000, 0.55f));
    // A button with no click handler: it swallows the touch, and a tap beside the sheet does not
    // cancel. The unchanging look keeps the backdrop from reacting to presses.
    backdrop.Add<Button>().SetLook(ControlLook::Unchanging());

    // Pinned to the bottom with a height that follows its content, so a further row makes the
    // sheet grow upwards.
    Box& sheetBox = AddBox(canvas, "Sheet").Pin(Spot::kBottom).SetWidth(kSheetWidth).FitContent(kVertical);
    Node& sheet = sheetBox.GetNode();
    AddSurface(sheet, "test_store_sheet", Color::Hex(0xf6f8fa));
    auto& column = sheet.Add<ColumnLayout>(28);
    column.SetPadding({kPadding, kPadding, 28, kPadding});
    column.SetFillsAcross(true);

    Node& grabberRow = AddBox(sheet, "GrabberRow").SetHeight(12).GetNode();
    // The column stretches its rows across, so the grabber sits in a box inside its row and keeps
    // its width of 96.
    AddSurface(AddBox(grabberRow, "Grabber").SetSize({96, 12}).GetNode(), "test_store_grabber",
               Color::Hex(0xc4cbd2));

    // The strip that no one can miss.
    Node& banner = AddBox(sheet, "Banner").SetHeight(104).GetNode();
    AddSurface(banner, "test_store_button", Color::Hex(0xf2a31b));
    AddBox(banner, "Caption")
        .Stretch(Padding::Symmetric(24, 8))
        .GetNode()
        .Add<Label>(EscapeMarkup(Lang::GetString("test_store_title")),
                    TextFormat{.size = 44, .minSize = 32, .bold = true}, TextLook{.fill = kInk});

    AddText(sheet, "Note", Lang::GetString("test_store_note"), TextFormat{.size = 36, .minSize = 32}, kInk);
    AddText(sheet, "Product", content.title, TextFormat{.size = 48, .minSize = 32, .bold = true}, kInk);
    // The price arrives already formatted, such as "$4.99", and only takes the placeholder's place
    // in the translated text.
    AddText(sheet, "Price", Lang::GetReplaceString("test_store_price", "__PRICE__", content.price),
            TextFormat{.size = 40, .minSize = 32}, kMuted);

    Node& buttons = AddBox(sheet, "Buttons").GetNode();
    buttons.Add<RowLayout>(32);
    AddButton(buttons, "Cancel", Lang::GetString("test_store_cancel"), Color::Hex(0xd0d7de), kInk)
        .evClicked.Connect(*this, &TestStoreSheet::Cancel);
    AddButton(buttons, "Buy", Lang::GetString("test_store_buy"), Color::Hex(0x4fa82d), Color::White())
        .evClicked.Connect(*this, &TestStoreSheet::Buy);
}

void TestStoreSheet::OnBackPressed() {
    // Runs at each input refresh, and cancels only when there is a press to take. Taking it keeps
    // the same press from also closing something underneath.
    if (Service<Input>().TakeBackPress()) Cancel();
}

void TestStoreSheet::Dismiss() {
    // Must come before Close, which would otherwise report a cancelled purchase.
    m_Answer = nullptr;
    Close(false);
}

void TestStoreSheet::Close(bool bought) {
    // The first way out wins: if Buy and the back key come together, the second call finds the
    // sheet no longer live and does nothing.
    if (!IsLive()) return;
    if (Service<Registration>().current == this) Service<Registration>().current = nullptr;
    // Moved into a local, because members must not be relied on once the node is destroyed.
    const std::function<void(bool)> answer = std::exchange(m_Answer, nullptr);
    GetNode().Destroy();
    // Comes last, with the registration already cleared, so the receiver can show a new sheet from
    // inside this call.
    if (answer) answer(bought);
}

}  // namespace quoffles::Store

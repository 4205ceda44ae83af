// Opens every dialog that has a route, in each size and language, and looks at what the player would see.

#include <cctype>
#include <cstdlib>

#include "engine/base/port.h"
#include "engine/base/type_name.h"
#include "engine/platform/simulated_device.h"
#include "engine/runtime/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "save/container/fatal_dialog.h"
#include "sdk/lang/lang.h"
#include "tests/play/boot_test.h"
#include "tests/play/route_samples.h"
#include "tests/ui_support/kit_test.h"
#include "ui/dialogs/board_lock.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/card.h"

namespace quoffles {
namespace {

using testing::IsEmpty;

/// A size of the screen as test names and reports show it.
struct WalkSize {
    Vec2i size;
    friend std::ostream& operator<<(std::ostream& out, const WalkSize& walk) {
        return out << walk.size.x << "x" << walk.size.y;
    }
};

constexpr WalkSize kSizes[] = {{{540, 960}}, {{1280, 720}}, {{1024, 768}}};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

bool Contains(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.5f;
    return !glm::any(glm::lessThan(inner.min, outer.min - kSlack)) &&
           !glm::any(glm::greaterThan(inner.max, outer.max + kSlack));
}

/// What is wrong with the dialog as it is on the screen now, one line each.
std::vector<std::string> Faults(const BaseDialog& dialog) {
    std::vector<std::string> faults;
    const Rect screen = Service<Screen>().Bounds();
    const ui::Card* card = dialog.GetNode().FindInChildren<ui::Card>();
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        Node& node = *widget.node;
        if (!node.IsWithin(dialog.GetNode())) continue;
        const std::string where = node.Path();
        // All but the ribbon and the close button keep within the card's frame. What a list's viewport
        // clips away is not seen, so only the part that shows counts.
        if (card && node.IsWithin(card->Sheet().GetNode()) && !node.IsWithin(card->Header()) &&
            node.Get<Visual>() && !Contains(card->Sheet().WorldRect(), widget.rect)) {
            faults.push_back(fmt::format("{}: sticks out of the card", where));
        }
        if (Label* label = node.Get<Label>()) {
            if (widget.text.starts_with('#'))
                faults.push_back(fmt::format("{}: a missing text {}", where, widget.text));
            if (label->Overflows())
                faults.push_back(fmt::format("{}: \"{}\" does not fit", where, widget.text));
            if (label->SplitsWord())
                faults.push_back(fmt::format("{}: \"{}\" breaks inside a word", where, widget.text));
            if (!InkStaysInBox(*label))
                faults.push_back(fmt::format("{}: \"{}\" leaves its box", where, widget.text));
            for (const std::string& sprite : label->MissingSprites()) {
                faults.push_back(fmt::format("{}: the picture {} is missing", where, sprite));
            }
        }
        if (const Image* image = node.Get<Image>(); image && image->KeepsAspect() && !image->GetSprite()) {
            faults.push_back(fmt::format("{}: a picture without a sprite", where));
        }
        // Buttons, toggles and sliders alike.
        if (node.Get<Control>()) {
            // The content of a list scrolls in and out of view; its viewport is what must be on the screen.
            const bool scrolls = node.Parent() && node.Parent()->FindInParents<ScrollView>();
            if (!scrolls && !Contains(screen, node.Require<Box>().WorldRect())) {
                faults.push_back(fmt::format("{}: off the screen", where));
            }
        }
    }
    return faults;
}

class RouteWalkTest : public BootTest {
protected:
    /// Opens at `size`, looks, turns, looks again and closes with the back key.
    void Walk(const std::string& name, const RouteSample& open, Vec2i size) {
        Driver& driver = GetDriver();
        SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
        driver.Resize(size);
        driver.Wait(0.5);
        const Handle<BaseDialog> dialog = open();
        ASSERT_TRUE(dialog && dialog->IsOpen());
        for (const Vec2i& shape : {size, Vec2i(size.y, size.x)}) {
            driver.Resize(shape);
            driver.Wait(1);
            EXPECT_THAT(Faults(*dialog), IsEmpty()) << shape.x << "x" << shape.y;
            Shot(fmt::format("{}-{}-{}x{}", Lowered(Lang::LocaleName(Lang::GetLocale())), name, shape.x,
                             shape.y));
        }
        driver.Back();
        driver.Wait(DialogManager::kMessageLifetime + 0.5);
        EXPECT_FALSE(dialog && dialog->IsOpen());
        EXPECT_FALSE(DialogManager::Instance()->HasOpenedDialogs());
        EXPECT_EQ(BoardLock::HeldCount(), 0) << "a board lock is left held";
    }

    /// Boots the game in each shipped language in turn and runs `walk` there.
    void ForEachLanguage(const std::function<void()>& walk) {
        Boot();
        // A copy: each boot reads the settings that hold the languages anew.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::vector<Lang::Locale> locales = Lang::ShippedLocales();
        for (const Lang::Locale locale : locales) {
            const std::string language = Lowered(Lang::LocaleName(locale));
            SCOPED_TRACE(language);
            options.prepare = [language] {
                static_cast<SimulatedDevice&>(Service<Device>()).language = language;
            };
            Boot();
            ASSERT_EQ(Lang::GetLocale(), locale);
            walk();
        }
    }
};

/// A message box with all its parts, as features make them.
Handle<BaseDialog> OpenMessage() {
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(std::nullopt, Lang::GetString("boot_update_optional"));
    dialog->AddOKButton().AddNOButton().AddCustomButton(Lang::GetString("bt_yes"),
                                                        MessageRetval::RT_CUSTOM_1);
    dialog->Show();
    return dialog;
}

// One size a test, so that the sizes are walked side by side.
class RouteWalkBySizeTest : public RouteWalkTest, public testing::WithParamInterface<WalkSize> {};

TEST_P(RouteWalkBySizeTest, EveryRoutedDialogOpensTurnsAndClosesCleanlyInEachLanguage) {
    const Vec2i size = GetParam().size;
    ForEachLanguage([this, size] {
        const std::vector<const std::type_info*> routes = DialogManager::Instance()->RoutedRequests();
        ASSERT_FALSE(routes.empty());
        // A developer who looks at a few dialogs names them.
        const char* only = std::getenv("QUOFFLES_WALK_ONLY");
        for (const std::type_info* request : routes) {
            if (only && TypeName(*request).find(only) == std::string::npos) continue;
            const auto sample = RouteSamples().find(*request);
            if (sample == RouteSamples().end()) {
                ADD_FAILURE() << "No sample in route_samples.cpp for " << request->name();
                continue;
            }
            Walk(TypeName(*request), sample->second, size);
        }
        Walk("MessageDialog", OpenMessage, size);
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, RouteWalkBySizeTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<WalkSize>& info) {
                             return fmt::format("{}x{}", info.param.size.x, info.param.size.y);
                         });

// It comes up over whatever is on the screen and has no close button, so it is looked at in every size in one
// showing and closed through its help button.
TEST_F(RouteWalkTest, TheFatalDialogFitsEachSizeAndLanguageAndClosesThroughItsButtons) {
    ForEachLanguage([this] {
        Driver& driver = GetDriver();
        int helped = 0;
        int closed = 0;
        Port<FS::FatalDialogHost>::Get()->ShowFatalDialog({.title = Lang::GetString("error_title"),
                                                           .message = Lang::GetString("msg_global_error"),
                                                           .okLabel = Lang::GetString("bt_gotit"),
                                                           .helpLabel = Lang::GetString("bt_help"),
                                                           .onHelp = [&helped] { ++helped; },
                                                           .onClosed = [&closed] { ++closed; }});
        const Node* host = Service<Scenes>().Kept().Find("FatalPanel");
        ASSERT_TRUE(host);
        const Handle<MessageDialog> dialog = host->FindInChildren<MessageDialog>();
        ASSERT_TRUE(dialog && dialog->IsOpen());
        for (const auto& [size] : kSizes) {
            for (const Vec2i& shape : {size, Vec2i(size.y, size.x)}) {
                SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
                driver.Resize(shape);
                driver.Wait(1);
                EXPECT_THAT(Faults(*dialog), IsEmpty());
                Shot(fmt::format("{}-FatalDialog-{}x{}", Lowered(Lang::LocaleName(Lang::GetLocale())),
                                 shape.x, shape.y));
            }
        }
        driver.Tap("Help");
        driver.Wait(0.5);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(helped, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(BoardLock::HeldCount(), 0) << "a board lock is left held";
    });
}

}  // namespace
}  // namespace quoffles

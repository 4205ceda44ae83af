/*
 * Checks how parts of a dialog change their look with a key. A provider on the dialog holds the
 * key, and a skin component placed beneath it picks the look whose key matches, or its default
 * look, and applies it to a target that may sit elsewhere in the tree. Tests drive this either by
 * setting the key on the provider or by calling OnKeyChanged directly with a forced call, then
 * compare the target's state and the logged errors.
 */
#include "ui/skins/skinnables.h"

#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "tests/support/widget_test.h"

namespace quoffles::Skinnables {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The dialog with several looks.
class Provider final : public Component, public IKeyProvider {
public:
    // Hands out a reference, so the parts and the tests share one key and one evChanged.
    KeyData& Key() override { return m_Key; }

private:
    KeyData m_Key;
};

class SkinnablesTest : public WidgetTest {
protected:
    SkinnablesTest() : m_Dialog(AddBox(Ui(), "Dialog").GetNode()), m_Provider(m_Dialog.Add<Provider>()) {}

    KeyData& Key() { return m_Provider.Key(); }

    /// A switch under the dialog for a part beside it, on only in the forge's look.
    SceneObjectSkinnable& AddSwitch(Node& part, bool manual = false) {
        return AddBox(m_Dialog, "Switch")
            .GetNode()
            .Add<SceneObjectSkinnable>(part, SceneObjectLook{{}, false},
                                       std::vector{SceneObjectLook{{"bl_forge"}, true},
                                                   SceneObjectLook{{"default_available"}, true}},
                                       manual);
    }

    // Must stay declared before m_Provider, whose initializer adds the component to this node.
    Node& m_Dialog;
    Provider& m_Provider;
};

TEST_F(SkinnablesTest, AKeyAnnouncesOnlyChangesUnlessForced) {
    std::vector<std::string> heard;
    Key().evChanged.Connect(*this, [&heard](const std::string& key) { heard.push_back(key); });
    Key().SetValue("bl_forge");
    Key().SetValue("bl_forge");
    Key().SetValue("bl_forge", true);
    // Differs from the current key only in the case of one letter and still counts as a change, so
    // keys are compared with regard to case.
    Key().SetValue("bl_Forge");
    EXPECT_THAT(heard, ElementsAre("bl_forge", "bl_forge", "bl_Forge"));
    EXPECT_EQ(Key().ToString(), "[KeyData: m_Value='bl_Forge']");
}

TEST_F(SkinnablesTest, APartTakesItsLookForTheKeyAtOnceAndTheDefaultForAnyOther) {
    Node& part = AddBox(Ui(), "Part").GetNode();
    // The key is set before the part has a skin, so the part can only get its look from the key it
    // finds on being added.
    Key().SetValue("bl_forge");
    AddSwitch(part);
    EXPECT_TRUE(part.IsActiveSelf());
    // There is no look for this key, so the default one applies and switches the part off.
    Key().SetValue("bl_mill");
    EXPECT_FALSE(part.IsActiveSelf());
    Key().SetValue("bl_forge");
    EXPECT_TRUE(part.IsActiveSelf());
    Key().SetValue("default");
    EXPECT_FALSE(part.IsActiveSelf());
    Key().SetValue("");
    EXPECT_FALSE(part.IsActiveSelf()) << "no key, no change";
}

TEST_F(SkinnablesTest, APartFollowsKeysOnlyWhileEnabled) {
    Node& part = AddBox(Ui(), "Part").GetNode();
    SceneObjectSkinnable& skin = AddSwitch(part);
    skin.SetEnabled(false);
    Key().SetValue("bl_forge");
    EXPECT_TRUE(part.IsActiveSelf()) << "untouched";
    // Switched off by hand so that the next line has something to show: on being enabled, the skin
    // applies the key it missed.
    part.SetActive(false);
    skin.SetEnabled(true);
    EXPECT_TRUE(part.IsActiveSelf());
    // Destroys the switch and not the part. The frames let the destruction finish, after which
    // "bl_mill", which would have switched the part off, no longer reaches it.
    skin.GetNode().Destroy();
    RunFrames();
    Key().SetValue("bl_mill");
    EXPECT_TRUE(part.IsActiveSelf());
}

TEST_F(SkinnablesTest, AManualPartObeysOnlyForcedCallsAndTheirOwnDefault) {
    Node& part = AddBox(Ui(), "Part").GetNode();
    SceneObjectSkinnable& skin = AddSwitch(part, true);
    // A part that followed the provider would go off here, because "bl_mill" has no look of its
    // own.
    Key().SetValue("bl_mill");
    EXPECT_TRUE(part.IsActiveSelf());

    // Neither a look for the key nor a custom default is given, so the skin's default look decides
    // and the part goes off.
    skin.OnKeyChanged({.Key = "bl_mill_unavailable", .IsForceManualCall = true});
    EXPECT_FALSE(part.IsActiveSelf());
    skin.OnKeyChanged({"bl_mill_available", true, "default_available"});
    EXPECT_TRUE(part.IsActiveSelf()) << "the custom default's look, not the default";

    // A custom default that has no look does not fall back to the skin's default, which would
    // switch the part off. The part stays on and an error is logged.
    skin.OnKeyChanged({"bl_mill_unavailable", true, "default_unavailable"});
    EXPECT_TRUE(part.IsActiveSelf()) << "no look at all changes nothing";
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("stop, null itemData by key='bl_mill_unavailable', "
                                      "CustomDefaultKey='default_unavailable'")));
}

TEST_F(SkinnablesTest, WithoutAProviderAPartSearchesAtEachEnablingAndNeverRestyles) {
    Node& part = AddBox(Ui(), "Part").GetNode();
    // The node stands beside the dialog and not under it, so the search for a provider finds none.
    SceneObjectSkinnable& skin =
        AddBox(Ui(), "Orphan").GetNode().Add<SceneObjectSkinnable>(part, SceneObjectLook{{}, false});
    skin.SetEnabled(false);
    // The search is repeated here, which explains the second of the two errors below. The default
    // look, which would switch the part off, is not applied either time.
    skin.SetEnabled(true);
    EXPECT_TRUE(part.IsActiveSelf());
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("stop, null keyProvider, this="),
                                                     HasSubstr("stop, null keyProvider, this=")));
}

TEST_F(SkinnablesTest, ASkinCannotSwitchOffItsOwnNode) {
    Node& self = AddBox(m_Dialog, "Self").GetNode();
    // The default look would switch off the node that carries the skin itself. The skin refuses,
    // logs one error and leaves the node on.
    self.Add<SceneObjectSkinnable>(self, SceneObjectLook{{}, false});
    Key().SetValue("bl_forge");
    EXPECT_TRUE(self.IsActiveSelf());
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("cannot switch its own object")));
}

TEST_F(SkinnablesTest, ANodeMovesBesideItsTargetOnTheSideItCameFrom) {
    Node& row = AddBox(m_Dialog, "Row").GetNode();
    for (const char* name : {"a", "b", "target", "c", "d"}) AddBox(row, name);
    const auto names = [&row] {
        std::string all;
        for (const Node* child : row.Children()) all += child->Name() + " ";
        return all;
    };
    const auto beside = [&](Node& item) {
        TransformLook look;
        look.IsSetSiblingIndex = true;
        look.SiblingIndexMode = SetSiblingIndexMode::TargetPlusValue;
        look.SiblingIndexTarget = *row.Find("target");
        // The key "any" matches nothing, so the forced call applies the single look as the
        // default.
        item.Add<TransformSkinnable>(item, look).OnKeyChanged({"any", true});
    };
    // Node a moves from index 0 to 1 and d below from 4 to 3. The target keeps index 2 both times,
    // so each ends next to it without crossing over.
    beside(*row.Find("a"));
    EXPECT_EQ(names(), "b a target c d ");
    beside(*row.Find("d"));
    EXPECT_EQ(names(), "b a target d c ");

    // In Value mode the number is the index itself, so 0 puts c first whatever the target.
    TransformLook first{{}, Vec2(2), SetSiblingIndexMode::Value, 0, {}, true};
    row.Find("c")->Add<TransformSkinnable>(*row.Find("c"), first).OnKeyChanged({"any", true});
    EXPECT_EQ(names(), "c b a target d ");
    EXPECT_EQ(row.Find("c")->Scale(), Vec2(2));

    // Asks for a place relative to a target but names none. Like the Unset mode after it, this
    // logs an error and leaves the order as it was.
    TransformLook broken{{}, {}, SetSiblingIndexMode::TargetPlusValue, 0, {}, true};
    row.Find("b")->Add<TransformSkinnable>(*row.Find("b"), broken).OnKeyChanged({"any", true});
    broken.SiblingIndexMode = SetSiblingIndexMode::Unset;
    row.Find("b")->Add<TransformSkinnable>(*row.Find("b"), broken).OnKeyChanged({"any", true});
    EXPECT_EQ(names(), "c b a target d ");
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("null SiblingIndexTarget"), HasSubstr("bad SetSiblingIndexMode")));
}

TEST_F(SkinnablesTest, BoxesImagesAndTextsChangeOnlyWhatTheLookSets) {
    Node& card = Place(m_Dialog, Rect{{0, 0}, {400, 300}}, "Card");
    Box& inner = AddBox(card, "Inner").Stretch();
    RectTransformLook framed;
    framed.Key = "event1";
    // Insets from the edges of the 400 by 300 card: 20 from the left leaves a width of 380, and 10
    // from the top a height of 290.
    framed.Top = 10;
    framed.Left = 20;
    framed.AnchoredPositionZ = 3;
    inner.GetNode().Add<RectTransformSkinnable>(inner, RectTransformLook{}, std::vector{framed});

    Image& image = AddWidget<Image>(card, "Image");
    image.SetColor(Color::Hex(0x102030));
    ImageViewLook tinted;
    tinted.Key = "event1";
    tinted.Tint = Color::Hex(0xff0000);
    tinted.ImageType = ImageMode::Tiled;
    image.GetNode().Add<ImageViewSkinnable>(image, ImageViewLook{}, std::vector{tinted});

    Label& label =
        AddWidget<Label>(card, "Label", "Forge", TextFormat{}, TextLook{.fill = Color::Hex(0x00ff00)});
    LabelLook golden;
    golden.Key = "event1";
    // The gradient multiplies the label's own colour instead of replacing it. White keeps the
    // green fill at the top, and the grey darkens it at the bottom.
    golden.Gradient = ColorGradient{Color::White(), Color::Hex(0x808080)};
    golden.FontSharedMaterial = FontMaterial{Color::Hex(0x4a2f1b), 0.1f};
    LabelLook broken;
    broken.Key = "event2";
    // An empty value that is assigned counts as set, unlike a field left alone. For the gradient
    // below it means removal, while for the material it is reported as an error and the outline
    // goes to zero.
    broken.FontSharedMaterial = std::optional<FontMaterial>();
    broken.TextColor = Color::Hex(0x0000ff);
    broken.Gradient = std::optional<ColorGradient>();
    label.GetNode().Add<TextSkinnable>(label, LabelLook{}, std::vector{golden, broken});

    Key().SetValue("event1");
    RunFrames();
    EXPECT_THAT(inner.WorldRect(), IsRect(910 + 20, 490, 380, 290));
    EXPECT_EQ(inner.GetNode().Position().z, 3);
    EXPECT_EQ(image.GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(image.Mode(), ImageMode::Tiled);
    EXPECT_EQ(label.Look().fill, Color::Hex(0x00ff00));
    EXPECT_EQ(label.Look().fillBottom, Color::Hex(0x00ff00) * Color::Hex(0x808080));
    EXPECT_EQ(label.Look().outlineWidth, 0.1f);

    // Only the label has a look for this key. The box and the image fall back to default looks
    // with no fields set, so they keep what "event1" gave them.
    Key().SetValue("event2");
    RunFrames();
    EXPECT_THAT(inner.WorldRect(), IsRect(910 + 20, 490, 380, 290)) << "the default look sets nothing";
    EXPECT_EQ(image.GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(label.Look().fill, Color::Hex(0x0000ff));
    EXPECT_FALSE(label.Look().fillBottom);
    EXPECT_EQ(label.Look().outlineWidth, 0);
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(HasSubstr("null FontSharedMaterial in itemData for key='event2'")));
    EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
}

}  // namespace
}  // namespace quoffles::Skinnables

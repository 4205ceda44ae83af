/*
 * Draws an animated landscape from sprites. Build creates the pieces once, Compose scales and
 * places them for the current size of the box, and Animate moves them every frame. The motions are
 * computed from the current time and not added up, so a skipped frame or a new layout does not
 * disturb them. Compose has to come before Animate, because the sky's motion reads the horizon
 * from the land's position.
 */
#include "ui/loading/valley_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"

namespace quoffles {
namespace {

/// The share of the picture's height that lies below the horizon.
constexpr float kHorizon = 0.55f;
/// A very wide picture raises it as far as this, to keep the hedgehog clear of the bar and the texts.
constexpr float kHighestHorizon = 0.68f;
// Compose raises the horizon, within its limits, until the hedgehog stands at least this far above
// the lower edge.
constexpr float kStatusHeight = 135;

// Places on the land, in its art pixels from the middle of the horizon. See art/loading/land.py.
constexpr Vec2 kLandSize{1200, 600};
constexpr Vec2 kMillHub{-200, 14};
constexpr Vec2 kChimney{99, -2};
constexpr Vec2 kHedgehog{-92, -282};
constexpr std::array kButterflyHaunts{Vec2(-205, -215), Vec2(40, -196), Vec2(470, -228)};
/// From the hedgehog's feet.
constexpr Vec2 kShoulder{-33, 76};

struct Cloud {
    float height;  ///< As a share of the sky.
    float scale;
    float start;  ///< How far across it is at first.
    float crossingSeconds;
};
// The larger a cloud, the faster it crosses, which gives depth: scale 0.9 takes 190 seconds and
// scale 2.0 takes 95.
constexpr std::array<Cloud, 5> kClouds{{
    {0.30f, 0.9f, 0.30f, 190},
    {0.86f, 1.0f, 0.62f, 170},
    {0.22f, 1.2f, 0.71f, 150},
    {0.42f, 1.7f, 0.14f, 110},
    {0.64f, 2.0f, 0.83f, 95},
}};
constexpr int kPuffs = 4;

/// How far through a repeating motion `now` is, from 0 to 1.
float Cycle(double now, double period, double start = 0) {
    // `start` is a share of the period: with a period of 190 and a start of 0.3, second 95 gives
    // 0.8 and second 171 wraps round to 0.2. The remainder is taken in double and only then
    // narrowed, so motion stays smooth when `now` is large.
    return static_cast<float>(std::fmod(now / period + start, 1));
}

/// Swings between -1 and 1.
float Sway(double now, double period, double start = 0) {
    return std::sin(2 * std::numbers::pi_v<float> * Cycle(now, period, start));
}

/// A sprite at its natural size, whose pivot stands at `place` from the pivot of its parent.
Image& AddPiece(Node& parent, SpritePtr sprite, Vec2 place = {}) {
    Image& image = AddWidget<Image>(parent, sprite->name, sprite);
    image.SetTapTarget(false);
    image.TakeNaturalSize();
    // Anchoring at the parent's pivot makes `place` count from there. The sprite brings its own
    // pivot, which is the point that the sails and the arm turn about.
    const Vec2 origin = parent.Require<Box>().Pivot();
    image.GetBox().SetAnchors(origin, origin).SetPivot(sprite->pivot).SetAnchoredPosition(place);
    return image;
}

void Place(Node& node, Vec2 position, float scale) {
    node.SetPosition(position);
    node.SetScale(Vec2(scale));
}

}  // namespace

void ValleyPicture::AddTo(Node& parent) {
    parent.AddChild("Picture", [](Node& node) {
        // Places count from the middle of the lower edge.
        node.Add<Box>().SetPivot(Spot::kBottom).Stretch();
        // The box has to be there before Build, since AddPiece requires one on the parent and
        // reads its pivot.
        node.Add<ValleyPicture>().Build();
    });
}

void ValleyPicture::Build() {
    Assets& assets = Service<Assets>();
    Node& root = GetNode();
    m_Sky = AddWidget<Image>(root, "Sky", assets.GetSprite("loading_sky"));
    // The sky begins at 0.55 - 0.05 = 0.5 of the height. Compose keeps the horizon at 0.55 or
    // above, so no gap opens between sky and land.
    m_Sky->GetBox().Stretch().SetAnchors({0, kHorizon - 0.05f}, Spot::kTopRight);
    root.Add<TapArea>();

    m_Rays = AddPiece(root, assets.GetSprite("loading_rays")).GetNode();
    m_Sun = AddPiece(root, assets.GetSprite("loading_sun")).GetNode();
    // One node for each entry of kClouds and in the same order, because AnimateSky pairs the two
    // by index.
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const SpritePtr sprite = assets.GetSprite(i % 2 ? "loading_cloud_long" : "loading_cloud_tall");
        m_Clouds.emplace_back(AddPiece(root, sprite).GetNode());
    }
    BuildLand();
    m_Corners.emplace_back(AddPiece(root, assets.GetSprite("loading_sunflowers")).GetNode());
    m_Corners.emplace_back(AddPiece(root, assets.GetSprite("loading_poppies")).GetNode());
    m_Logo = AddPiece(root, assets.GetSprite("loading_logo")).GetNode();
}

void ValleyPicture::BuildLand() {
    Assets& assets = Service<Assets>();
    Node& land = AddPiece(GetNode(), assets.GetSprite("loading_land")).GetNode();
    m_Sails = AddPiece(land, assets.GetSprite("loading_sails"), kMillHub).GetNode();
    for (int i = 0; i < kPuffs; ++i) m_Smoke.emplace_back(AddPiece(land, assets.GetSprite("loading_smoke")));

    Node& hedgehog = AddPiece(land, assets.GetSprite("loading_hedgehog"), kHedgehog).GetNode();
    m_Eyelids = AddPiece(hedgehog, assets.GetSprite("loading_eyelids")).GetNode();
    m_Arm = AddPiece(hedgehog, assets.GetSprite("loading_arm"), kShoulder).GetNode();
    for (std::size_t i = 0; i < kButterflyHaunts.size(); ++i) {
        const SpritePtr sprite =
            assets.GetSprite(i % 2 ? "loading_butterfly_blue" : "loading_butterfly_pink");
        m_Butterflies.emplace_back(AddPiece(land, sprite).GetNode());
    }
    m_Hedgehog = hedgehog;
    m_Land = land;
}

void ValleyPicture::OnEnable() {
    Widget::OnEnable();
    Compose();
}

void ValleyPicture::Compose() {
    // The logo is the last piece that Build makes, so while it is unset there is no full picture
    // to lay out.
    if (!m_Logo) return;
    const Vec2 size = GetBox().Size();
    const bool isUpright = size.y > size.x;

    // The land fills the width and reaches the lower edge: on its side the foreground is cut off, and
    // upright the flanks are.
    const float scale = std::max(size.x / kLandSize.x, size.y * kHorizon / kLandSize.y);
    // In a box of 2400 by 1080 the scale is 2, and 135 + 282 * 2 = 699 lies between the limits 594
    // and 734.4, so the hedgehog stands at exactly 135. At 1920 by 1080 the scale is 1.6, and the
    // 586.2 that it gives is raised to 594.
    const float horizon =
        std::clamp(kStatusHeight - kHedgehog.y * scale, size.y * kHorizon, size.y * kHighestHorizon);
    const float sky = size.y - horizon;
    Place(*m_Land, {0, horizon}, scale);

    const Vec2 sun{-size.x * (isUpright ? 0.3f : 0.39f), horizon + sky * 0.8f};
    Place(*m_Rays, sun, 5);
    Place(*m_Sun, sun, 1.6f);
    const float cornerScale = isUpright ? 1.5f : 1.7f;
    Place(*m_Corners[0], {-size.x / 2, 0}, cornerScale);
    Place(*m_Corners[1], {size.x / 2, 0}, cornerScale);

    // How often the logo fits into its room across and upwards. The smaller factor is used for
    // both directions, so it fits without being distorted.
    const Vec2 room = Vec2(size.x * (isUpright ? 0.92f : 0.6f), sky * 0.68f) / m_Logo->Require<Box>().Size();
    m_Logo->SetScale(Vec2(std::min(room.x, room.y)));
    // Clouds, logo and butterflies get their positions only here; without this call they would be
    // out of place until the next update.
    Animate();
}

void ValleyPicture::Animate() {
    AnimateSky(Time::Now());
    AnimateLand(Time::Now());
}

void ValleyPicture::AnimateSky(double now) const {
    const Vec2 size = GetBox().Size();
    // A share of 0 is the horizon and 1 the upper edge.
    const auto inSky = [&](float share) { return std::lerp(m_Land->Position().y, size.y, share); };

    // A whole turn for each cycle, so the wrap from -360 back to 0 cannot be seen.
    m_Rays->SetRotation(-360 * Cycle(now, 150));
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const Cloud& cloud = kClouds[i];
        // The way is longer than the box by one cloud. In a box 2000 wide, a cloud 400 wide after
        // scaling goes from -1200 to 1200, so with its pivot in the middle it is just out of sight
        // when it wraps.
        const float way = size.x + m_Clouds[i]->Require<Box>().Width() * cloud.scale;
        const float across = Cycle(now, cloud.crossingSeconds, cloud.start) - 0.5f;
        Place(*m_Clouds[i], {way * across, inSky(cloud.height)}, cloud.scale);
    }
    m_Logo->SetPosition(Vec2(0, inSky(size.y > size.x ? 0.5f : 0.6f) + 9 * Sway(now, 3.2)));
    m_Logo->SetRotation(0.8f * Sway(now, 6.4, 0.1));
}

void ValleyPicture::AnimateLand(double now) const {
    m_Sails->SetRotation(20 - 360 * Cycle(now, 16));
    for (int i = 0; i < kPuffs; ++i) {
        // The puffs are a quarter of a life apart. At age 0.5 one has drifted by (8.5, 31), at
        // scale 0.75 and alpha 0.75. Alpha is 0 at both ends of its life, which hides the jump
        // back to the chimney.
        const float age = Cycle(now, 5, static_cast<double>(i) / kPuffs);
        Place(m_Smoke[i]->GetNode(), kChimney + Vec2(34 * age * age, 62 * age), 0.35f + 0.8f * age);
        m_Smoke[i]->SetAlpha(std::min(8 * age, 1 - age * age));
    }

    // Only the height changes, by 1.2 percent. The arm and the eyelids are children of this node
    // and move along.
    m_Hedgehog->SetScale({1, 1 + 0.012f * Sway(now, 2.4)});
    m_Arm->SetRotation(14 * Sway(now, 1.1));
    // The last 4 percent of 3.6 seconds: a blink of about 0.14 seconds.
    m_Eyelids->SetActive(Cycle(now, 3.6, 0.4) > 0.96f);

    for (std::size_t i = 0; i < m_Butterflies.size(); ++i) {
        // Sets the butterflies apart in their cycles, at 0, 0.37 and 0.74, so that they do not fly
        // in step.
        const double start = 0.37 * static_cast<double>(i);
        Node& butterfly = *m_Butterflies[i];
        butterfly.SetPosition(kButterflyHaunts[i] +
                              Vec2(30 * Sway(now, 7, start), 12 * Sway(now, 2.3, start)));
        // A quarter of a cycle ahead of the sideways motion, so the tilt is greatest in
        // mid-flight, where the butterfly is fastest, and zero where it turns round.
        butterfly.SetRotation(-20 * Sway(now, 7, start + 0.25));
        // The width swings between 0.5 and 1 about three times a second, which looks like beating
        // wings.
        butterfly.SetScale({0.75f + 0.25f * Sway(now, 0.35, start), 1});
    }
    m_Corners[0]->SetRotation(1.2f * Sway(now, 4.5));
    m_Corners[1]->SetRotation(1.2f * Sway(now, 3.9, 0.4));
}

}  // namespace quoffles

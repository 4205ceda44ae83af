#include "features/travel_map/travel_map_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "features/travel_map/hedgehog_travel.h"

namespace quoffles {
namespace {

// Places on the map, in its art pixels from its middle with y up. See art/travel_map/map.py, where y is down.
constexpr float kMapSize = 1400;
constexpr Vec2 kHedgehog{-150, -175};
constexpr float kHedgehogSize = 150;
/// Beside the home valley and the four neighbours'.
constexpr std::array kFlags{Vec2(86, -66), Vec2(-188, 194), Vec2(302, 234), Vec2(332, -196),
                            Vec2(-228, -246)};
/// Over the neighbours' valleys.
constexpr std::array kPins{Vec2(-250, 260), Vec2(240, 300), Vec2(270, -130), Vec2(-290, -180)};
constexpr std::array kWaves{Vec2(-686, 150), Vec2(684, -240), Vec2(-210, -690),
                            Vec2(250, 688),  Vec2(690, 300),  Vec2(-672, -380)};
constexpr Vec2 kBoat{-676, -330};

struct Cloud {
    float height;  ///< From the middle, as a share of half the picture's height.
    float scale;
    float start;  ///< How far across it is at first.
    float crossingSeconds;
    bool wide;
};
constexpr std::array<Cloud, 4> kClouds{{
    {0.62f, 1.1f, 0.15f, 140, true},
    {0.18f, 0.8f, 0.55f, 170, false},
    {-0.35f, 1.3f, 0.82f, 120, true},
    {-0.8f, 0.9f, 0.4f, 150, false},
}};

/// How far through a repeating motion `now` is, from 0 to 1.
float Cycle(double now, double period, double start = 0) {
    return static_cast<float>(std::fmod(now / period + start, 1));
}

/// Swings between -1 and 1.
float Sway(double now, double period, double start = 0) {
    return std::sin(2 * std::numbers::pi_v<float> * Cycle(now, period, start));
}

/// A sprite at its natural size, whose pivot stands at `place` from the pivot of its parent.
Node& AddPiece(Node& parent, std::string_view name, Vec2 place = {}) {
    const SpritePtr sprite = Service<Assets>().GetSprite(name);
    Image& image = AddWidget<Image>(parent, std::string(name), sprite);
    image.SetTapTarget(false);
    image.TakeNaturalSize();
    const Vec2 origin = parent.Require<Box>().Pivot();
    image.GetBox()
        .SetIgnoresLayout(true)
        .SetAnchors(origin, origin)
        .SetPivot(sprite->pivot)
        .SetAnchoredPosition(place);
    return image.GetNode();
}

}  // namespace

TravelMapPicture& TravelMapPicture::AddTo(Node& parent) {
    TravelMapPicture* picture = nullptr;
    parent.AddChild("Picture", [&picture](Node& node) {
        node.Add<Box>().SetPivot({0.5f, 0.5f}).Stretch();
        picture = &node.Add<TravelMapPicture>();
        picture->Build();
    });
    return *picture;
}

void TravelMapPicture::Build() {
    Node& root = GetNode();
    // Taps on the map reach nothing behind it.
    root.Add<TapArea>();
    Node& land = AddPiece(root, "travel_map_land");
    for (const Vec2& place : kWaves) m_Waves.emplace_back(AddPiece(land, "travel_map_wave", place));
    m_Boat = AddPiece(land, "travel_map_boat", kBoat);
    for (const Vec2& place : kFlags) m_Flags.emplace_back(AddPiece(land, "travel_map_flag", place));
    for (const Vec2& place : kPins) m_Pins.emplace_back(AddPiece(land, "travel_map_pin", place));
    HedgehogTravel& hedgehog = HedgehogTravel::AddTo(land, kHedgehogSize);
    // He stands on his feet, beside the home valley.
    land.Find("Hedgehog")
        ->Require<Box>()
        .SetIgnoresLayout(true)
        .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .SetPivot({0.5f, 0.1f})
        .SetAnchoredPosition(kHedgehog);
    m_Hedgehog = hedgehog;
    for (const Cloud& cloud : kClouds)
        m_Clouds.emplace_back(
            AddPiece(root, cloud.wide ? "travel_map_cloud_wide" : "travel_map_cloud_round"));
    m_Land = land;
}

void TravelMapPicture::OnEnable() {
    Widget::OnEnable();
    Compose();
}

void TravelMapPicture::Compose() {
    if (!m_Land) return;
    const Vec2 size = GetBox().Size();
    // The map covers the screen: upright its flanks are cut off, on its side its top and bottom, and the
    // middle, where the valleys are, always shows.
    m_Scale = std::max(size.x, size.y) / kMapSize;
    m_Land->SetScale(Vec2(m_Scale));
    Animate();
}

void TravelMapPicture::Animate() const {
    if (!m_Land) return;
    const double now = Time::Now();
    const Vec2 size = GetBox().Size();
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const Cloud& cloud = kClouds[i];
        Node& node = *m_Clouds[i];
        const float scale = cloud.scale * m_Scale;
        const float way = size.x + node.Require<Box>().Width() * scale;
        const float across = Cycle(now, cloud.crossingSeconds, cloud.start) - 0.5f;
        node.SetPosition({way * across, cloud.height * size.y / 2});
        node.SetScale(Vec2(scale));
    }
    for (std::size_t i = 0; i < m_Waves.size(); ++i) {
        const double start = 0.29 * static_cast<double>(i);
        Node& wave = *m_Waves[i];
        wave.SetPosition(kWaves[i] + Vec2(10 * Sway(now, 5.5, start), 4 * Sway(now, 2.7, start)));
        wave.SetScale({0.8f + 0.25f * Sway(now, 2.7, start + 0.25), 1});
    }
    m_Boat->SetPosition(kBoat + Vec2(14 * Sway(now, 16), 5 * Sway(now, 3.1)));
    m_Boat->SetRotation(4 * Sway(now, 3.1, 0.2));
    for (std::size_t i = 0; i < m_Flags.size(); ++i)
        m_Flags[i]->SetScale({0.85f + 0.15f * Sway(now, 1.3, 0.31 * static_cast<double>(i)), 1});
    for (std::size_t i = 0; i < m_Pins.size(); ++i)
        m_Pins[i]->SetPosition(kPins[i] +
                               Vec2(0, 9 * std::abs(Sway(now, 2.4, 0.23 * static_cast<double>(i)))));
}

}  // namespace quoffles

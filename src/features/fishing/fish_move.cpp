/*
 * Moves a decorative fish along Bezier paths and makes it leap now and then. Update advances the
 * node along the path and counts down to the next leap; Leap moves only the body below it and ends
 * in StartHide, which fades the fish out, changes its path while it is unseen and lets it return
 * faintly. The alpha tweens share m_Alpha, so each one starts from what is showing.
 */
#include "features/fishing/fish_move.h"

#include <algorithm>
#include <cmath>

#include "board/grid/isometric.h"
#include "engine/animation/motion.h"
#include "engine/assets/assets.h"
#include "engine/data/random.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

namespace quoffles::Fishing {
namespace {

/// Over the water and under everything that stands on the board.
constexpr int kSortLayer = -8;
constexpr float kSplashSeconds = 5;

Vec2 World(Vec2 cell) {
    return Vec2(Isometric::Project(cell));
}

}  // namespace

Vec2 FishMove::BezierSpline::At(float t) const {
    // The weights add up to 1, so t = 0 gives p0 and t = 1 gives p3; at t = 0.5 the point is (p0 +
    // 3 p1 + 3 p2 + p3) / 8.
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void FishMove::AddToHomePond(Node& parent) {
    // Paths across the pond by the tackle, clear of its swirls.
    const std::vector<BezierSpline> paths{
        {{78, 96}, {82, 92}, {90, 93}, {96, 97}},
        {{79, 101}, {84, 98}, {88, 104}, {94, 103}},
        {{81, 94}, {86, 99}, {92, 95}, {97, 100}},
    };
    Node& pond = parent.AddChild("PondFish");
    for (int i = 0; i < 2; ++i) pond.AddChild("Fish").Add<FishMove>().bezierSplines = paths;
}

void FishMove::Start() {
    // The picture has a node of its own, so the leap can lift it while Update goes on setting the
    // fish's own position.
    Node& body = GetNode().AddChild("Body");
    m_Body = body;
    Assets& assets = Service<Assets>();
    SpriteDrawable& sprite =
        body.Add<SpriteDrawable>(assets.HasSprite("pond_fish") ? assets.GetSprite("pond_fish") : nullptr);
    sprite.SetSortLayer(kSortLayer);
    m_Renderer = sprite;
    ChangePath();
    InitJump();
}

void FishMove::InitJump() {
    m_JumpTimer = static_cast<float>(Service<Random>().Range(10, 20));
}

void FishMove::ChangePath() {
    // The fish starts halfway along, with room to swim either way. Without paths the index stays
    // as it was, and Update doesn't use it.
    m_Position = 0.5f;
    if (!bezierSplines.empty()) m_Spline = Service<Random>().Index(bezierSplines.size());
    Random& random = Service<Random>();
    const float speed = random.Range(0.2f, 0.8f);
    // Each way as likely as the other.
    m_Speed = random.Range(0, 10) > 4 ? speed : -speed;
}

void FishMove::Update() {
    const float delta = Time::Delta();
    if (m_Walking && !bezierSplines.empty()) {
        const BezierSpline& path = bezierSplines[m_Spline];
        // About a cell a second at speed 1: the path's length in cells sets how far one step goes.
        const float length = std::max(glm::length(path.p3 - path.p0), 1.0f);
        // The ends of the first pond path are about 18 cells apart, so at speed 0.5 a crossing
        // takes about 36 seconds. The lower limit of 1 above keeps a path with equal ends from
        // dividing by zero.
        m_Position += m_Speed * delta / length;
        if (m_Position > 1 || m_Position < 0) {
            // Back and forth along the path.
            m_Position = std::clamp(m_Position, 0.0f, 1.0f);
            m_Speed = -m_Speed;
        }
        const Vec2 here = World(path.At(m_Position));
        // Looks a little further in the direction of swimming to tell which way to face. After a
        // turn at the end the speed is already reversed, so from 1 it looks at 0.99.
        const Vec2 ahead =
            World(path.At(std::clamp(m_Position + (m_Speed > 0 ? 0.01f : -0.01f), 0.0f, 1.0f)));
        GetNode().SetPosition(here);
        if (m_Renderer) m_Renderer->SetFlip(ahead.x < here.x);
    }
    if (m_JumpTimer > 0) {
        m_JumpTimer -= delta;
    } else {
        // The wait is at least 10 seconds, while the leap and the return take 0.9 + 3 + 1 = 4.9,
        // so one leap is over before the next.
        Leap();
        InitJump();
    }
}

void FishMove::Leap() {
    if (!m_Body) return;
    Node& body = *m_Body;
    StartShow();
    m_Leap.Kill();
    const float half = kLeapSeconds / 2;
    // Slowing down on the way up and speeding up on the way down makes it look thrown. The dive is
    // the last step, so it comes when the body is back at the water.
    m_Leap = Tween::Play(*this, Motion::Sequence({
                                    Motion::MoveTo(body, {0, kLeapHeight}, half, Ease::OutQuad),
                                    Motion::MoveTo(body, {0, 0}, half, Ease::InQuad),
                                    Motion::Call([this] { StartHide(); }),
                                }));
}

void FishMove::Splash() {
    Assets& assets = Service<Assets>();
    // The splash hangs on the fish's parent, so it stays where it happened while the fish swims
    // on.
    if (!assets.HasSprite(splashFx) || !GetNode().Parent()) return;
    Node& splash = GetNode().Parent()->AddChild("Splash");
    splash.SetPosition(GetNode().Position());
    splash.Add<SpriteDrawable>(assets.GetSprite(splashFx)).SetSortLayer(kSortLayer + 1);
    splash.Destroy(kSplashSeconds);
}

void FishMove::SetAlpha(float alpha) {
    m_Alpha = alpha;
    if (m_Renderer) m_Renderer->SetTint(Color(1, 1, 1, alpha));
}

void FishMove::StartShow() {
    Splash();
    m_Fade.Kill();
    m_Fade = Tween::Play(*this, Motion::To<float>([this] { return m_Alpha; }, 1.0f, 0.1f, Ease::Linear,
                                                  [this](float a) { SetAlpha(a); }));
}

void FishMove::StartHide() {
    Splash();
    // The times fit together: the fish is invisible after 0.2 seconds, jumps to its new path after
    // 2 and begins to show after 3. A shorter rest or a longer wait in PathChange would let the
    // jump be seen.
    StartRoutine(PathChange(Handle<FishMove>(*this)));
    m_Fade.Kill();
    m_Fade = Tween::Play(*this, Motion::To<float>([this] { return m_Alpha; }, 0.0f, 0.2f, Ease::Linear,
                                                  [this](float a) { SetAlpha(a); }));
    m_Reappear.Kill();
    const float faint = Service<Random>().Range(0.1f, 0.5f);
    m_Reappear = Tween::Play(
        *this, Motion::Sequence(
                   {Motion::Rest(3), Motion::To<float>([this] { return m_Alpha; }, faint, 1.0f, Ease::Linear,
                                                       [this](float a) { SetAlpha(a); })}));
}

// Static and holding a handle, since the fish can be destroyed during the wait; the handle is
// tested before it is used again.
Routine FishMove::PathChange(Handle<FishMove> fish) {
    fish->m_Walking = false;
    co_await Seconds(2);
    if (!fish) co_return;
    fish->ChangePath();
    fish->m_Walking = true;
}

}  // namespace quoffles::Fishing

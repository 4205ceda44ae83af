/*
 * Makes decorations from level records, picks the clips they show and reports their comfort as
 * they join or leave the board. OnCreate finds out once which clips the art has and keeps the
 * answer in two flags; UpdateFlip relies on those flags, so they must be set before it is called.
 * Comfort and the right to turn are looked up in the data row by kind at each call, and a kind
 * without a row gives 0 and false.
 */
#include "objects/decor/decor_object.h"

#include "board/objects/board_object_factory.h"
#include "core/data/data_registry.h"
#include "engine/runtime/service.h"
#include "objects/decor/decor_kinds.h"
#include "objects/decor/tile.h"
#include "objects/decor/valley_comfort.h"

namespace quoffles {

namespace {

constexpr std::string_view kBase = "base";
constexpr std::string_view kBase2 = "base2";
constexpr std::string_view kLeft = "left";
constexpr std::string_view kRight = "right";
constexpr std::string_view kShadow1 = "sh1";
constexpr std::string_view kShadow2 = "sh2";
/// The first of these that a decoration has plays under "main", looping.
constexpr std::string_view kMotions[] = {"period", "period_ex", "anim", "anim_ex"};

}  // namespace

BoardObject& DecorObject::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    if (factory.Mode() != ValleyMode::SELF) {
        const Data::DecorItem* row = DataRegistry::GetDecorItem(record->kind);
        // A friend's valley shows some decorations as garbage to clear, in the garbage's own class.
        if (row && !row->garbageMirror.empty()) {
            // The mirror works on a copy because its kind is replaced: if no class makes that
            // garbage, the untouched record still serves for the plain decoration below.
            auto mirror = std::make_shared<LevelObject>(LevelObject::Copy(*record));
            mirror->kind = StringId(row->garbageMirror);
            if (BoardObject* garbage = Service<BoardObjectKinds>().Create(factory, mirror)) return *garbage;
            Log::Error("The garbage mirror {0} of {1} has no class", row->garbageMirror, record->kind);
        }
    }
    return factory.Create<DecorObject>(std::move(record));
}

int DecorObject::ComfortOf(std::string_view kind) {
    const Data::DecorItem* row = DataRegistry::GetDecorItem(kind);
    return row ? row->comfort : 0;
}

int DecorObject::Comfort() const {
    return ComfortOf(Kind());
}

bool DecorObject::CanRotate() const {
    const Data::DecorItem* row = DataRegistry::GetDecorItem(Kind());
    return row && row->canRotate;
}

void DecorObject::OnCreate() {
    m_UseBase2 = HasAnimation(kBase2);
    // With a second base the ground clip is left to UpdateFlip, which knows the side to show.
    if (!m_UseBase2 && HasAnimation(kBase)) AddAnimation(kBase, ModeFlags::NONE, C_GROUND);
    for (const std::string_view motion : kMotions) {
        if (HasAnimation(motion)) {
            AddAnimation(motion, ModeFlags::LOOP | ModeFlags::AUTOPLAY, C_MAIN);
            break;
        }
    }
    m_UseLeftRight = HasAnimation(kLeft) && HasAnimation(kRight);
    UpdateFlip();
    // Art with two sides has had its shadow chosen in UpdateFlip by now, so only one-sided art
    // gets the first shadow here.
    if (!m_UseLeftRight && !m_UseBase2 && HasAnimation(kShadow1)) SetShadow(kShadow1, 0);
    SetDirty(DirtyFlags::COLLIDER);
}

void DecorObject::UpdateFlip() {
    const bool flipped = Flipped();
    if (m_UseBase2) {
        // The clip of the side shown so far leaves its channel before the other goes on, as this
        // can run again after a turn.
        RemoveAnimation(C_GROUND);
        AddAnimation(flipped ? kBase2 : kBase, ModeFlags::NONE, C_GROUND);
    }
    if (m_UseLeftRight) {
        RemoveAnimation(C_FLIP);
        AddAnimation(flipped ? kLeft : kRight, ModeFlags::NONE, C_FLIP);
    }
    if (m_UseBase2 || m_UseLeftRight) {
        const std::string_view shadow = flipped ? kShadow2 : kShadow1;
        if (HasAnimation(shadow)) SetShadow(shadow, 0);
    }
    BoardObject::UpdateFlip();
}

void DecorObject::OnAddedToBoard() {
    DecorComfort::HandOver(*this, 1);
}

void DecorObject::OnRemovedFromBoard() {
    DecorComfort::HandOver(*this, -1);
}

void RegisterDecorKinds(BoardObjectKinds& kinds) {
    kinds.Register(std::string(DecorObject::kPrefix), &DecorObject::Create);
    kinds.Register<Tile>(std::string(Tile::kPrefix));
}

}  // namespace quoffles

#pragma once

#include <span>
#include <string>

#include "core/values/nkind.h"
#include "engine/base/object.h"
#include "objects/tasks/own_valley_task.h"

namespace quoffles {

class Clothes;
class GiftBox;

/// Kicking a gift box open. Each kick reports the kick (or, for an event box, the opening of each of its
/// goods) and drops; the last one takes the box off the board and gives what it holds.
class GiftBoxTask final : public OwnValleyAOT {
public:
    GiftBoxTask(GiftBox& box, int steps, int done);

    std::string Animation() const override { return "assemble"; }

    /// The goods go to the player at once, with flying icons.
    static void DropGifts(std::span<const NKind> goods);
    /// The clothes item lies where the box stood.
    void DropClothes(std::string_view kind);

protected:
    bool ImplExecute() override;

private:
    Handle<GiftBox> m_GiftBox;
};

/// Picking a clothes item up and putting it on, in one step.
class PickupClothesTask final : public OwnValleyAOT {
public:
    explicit PickupClothesTask(Clothes& clothes);

    std::string Animation() const override { return "assemble"; }

protected:
    bool ImplExecute() override;

private:
    Handle<Clothes> m_Clothes;
};

}  // namespace quoffles

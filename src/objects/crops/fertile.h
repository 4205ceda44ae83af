#pragma once

#include <string>

namespace quoffles {

/// What grows on the game clock and can be hastened with fertilisers: seedbeds, fruit trees and
/// flowerbeds. The speed-up dialog and quest help see them through this.
///
/// A fertiliser may be applied only where CanUseFertilizer holds and its kind is one of the two named here;
/// the fertiliser flow of tap dispatch tests that.
class IFertile {
public:
    virtual bool IsGrowing() const = 0;
    /// What it yields; empty when that is not known in its state.
    virtual std::string FruitKind() const = 0;
    /// Whole seconds until it is ripe; negative once it is overdue.
    virtual int GetGrowthTimeLeft() const = 0;
    /// Moves the start of the growth back by `percent` of the time left.
    virtual void SpeedupGrowth(int percent) = 0;
    virtual int SpeedupsCount() const = 0;
    /// The fertiliser that ends the growth at once, and the one that halves what is left.
    virtual std::string FullGrowthFertilize() const = 0;
    virtual std::string HalfGrowthFertilize() const = 0;
    virtual bool CanUseFertilizer() const = 0;

protected:
    ~IFertile() = default;
};

}  // namespace quoffles

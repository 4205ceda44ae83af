#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The offers that the own valley puts before the player as it opens, each feature's from a source that it
// joins to the registry. The game scene's StartupOffers port runs them.

namespace quoffles {

/// The show reason that each offer dialog opened at the start is given.
inline constexpr std::string_view kStartupOfferReason = "autoNew";

/// The places of the start-up offers, in the order in which they are put before the player.
enum class StartupOfferStage { News = 0, SaleGroups = 1, Puzzles = 2, NewcomerBonuses = 3 };
inline constexpr std::size_t kStartupOfferStages = 4;

/// One feature's offers at the start of the own valley.
struct StartupOfferSource {
    /// For the log.
    std::string name;
    /// Opens the feature's next offer that the player has not been shown yet, marks it as shown, and answers
    /// whether it opened one. It is asked only while no dialog is open. It finds its service itself, and
    /// answers false without one.
    std::function<bool()> tryShowNew;
};

/// The registry of the start-up offers: each feature joins its stage as the game is set up. A Service,
/// which lives the whole run.
///
/// At each start of the own valley the news stage is asked once; then the other stages, in their order,
/// are asked again each time the dialog of the last offer shown has closed, until none has one to show.
class StartupOfferSources {
public:
    /// Takes the place of an earlier source of that stage. Throws std::invalid_argument without a name or a
    /// tryShowNew.
    void Join(StartupOfferStage stage, StartupOfferSource source);
    /// The source of that stage, or null while no feature has joined it.
    const StartupOfferSource* Find(StartupOfferStage stage) const;

private:
    std::array<std::optional<StartupOfferSource>, kStartupOfferStages> m_Sources;
};

}  // namespace quoffles

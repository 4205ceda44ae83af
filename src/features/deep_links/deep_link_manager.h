#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace quoffles {

/// Opens the place that a link of the game's own scheme names, once the player's own valley is loaded and
/// shown: the mailbox on its news or its gifts, the bank, or the bee garden. A link that arrives during a
/// visit waits for the return home; a newer link takes the place of one that waits, and an empty one
/// cancels it. A component of the board scenes, which takes the launch link as it starts.
class DeepLinkManager final : public Component {
public:
    static constexpr std::string_view kNews = "quoffly://news";
    static constexpr std::string_view kMailbox = "quoffly://mailbox";
    static constexpr std::string_view kBank = "quoffly://bank";
    static constexpr std::string_view kBee = "quoffly://bee";
    static constexpr std::string_view kTailor = "quoffly://tailor";
    /// What the bank is told of who opened it.
    static constexpr std::string_view kBankSource = "DeepLink";
    /// From the own valley's showing to the link's action; the bank waits kBankDelay more.
    static constexpr double kDelay = 1;
    static constexpr double kBankDelay = 2;

    /// Takes a link, "quoffly://news?42": the part before the first "?" names the place, the part up to a
    /// second "?" is its parameter.
    void ONDeepLinkActivated(std::string_view url);

    /// The link last taken, without its parameter; none before the first.
    const std::optional<std::string>& DeepLink() const { return m_DeepLink; }
    const std::optional<std::string>& Param() const { return m_Param; }
    /// A link waits for the own valley.
    bool IsWaiting() const { return m_Waiting.IsRunning(); }

private:
    void Wake() override;
    void Start() override;

    Routine UpdateDeepLink();
    void TryShowMailboxDialog(bool news);
    void TryShowBeeDialog();
    static bool IsFinishedOnBoard(std::string_view buildingKind);

    std::optional<std::string> m_DeepLink;
    std::optional<std::string> m_Param;
    Task<> m_Waiting;
};

}  // namespace quoffles

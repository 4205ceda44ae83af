#pragma once

#include <string>

namespace quoffles {

/// The sign-in to the platform's game services. The player is whoever ServicesConfig names. A Service.
class GameServices {
public:
    struct SignInResult {
        bool success = false;
        std::string error;
    };

    /// From now on the outcome of every sign-in is logged.
    void EnableDebugLog() { m_DebugLog = true; }
    /// No sign-in succeeds before. The facade calls it as it starts.
    void Activate() { m_Activated = true; }
    bool IsActivated() const { return m_Activated; }

    SignInResult Authenticate();

    bool IsAuthenticated() const { return !m_UserId.empty(); }
    // Both are empty while nobody is signed in.
    const std::string& UserId() const { return m_UserId; }
    const std::string& UserName() const { return m_UserName; }

private:
    SignInResult SignIn();

    bool m_DebugLog = false;
    bool m_Activated = false;
    std::string m_UserId;
    std::string m_UserName;
};

}  // namespace quoffles

#pragma once

namespace quoffles {

/// A restart of the game destroys every node that was kept across loads, except one with a component
/// that implements this.
class RestartSurvivor {
public:
    /// The rest of the game is going: let go of whatever belongs to it.
    virtual void OnRestart() {}

protected:
    ~RestartSurvivor() = default;
};

}  // namespace quoffles

#pragma once

#include <string>
#include <string_view>

namespace quoffles {

/// How the admin's farm operations tell the admin what happened. Provided by the admin panel; without
/// it they only log.
class AdminFarmNotices {
public:
    /// A red floating text.
    virtual void Float(std::string_view text) = 0;
    /// A message box titled with the text of "error_title", with one button to close it.
    virtual void Alert(std::string message) = 0;

protected:
    ~AdminFarmNotices() = default;
};

}  // namespace quoffles

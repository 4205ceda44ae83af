#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/game/actions.h"

namespace quoffles::server {

/// Which farms there are, and whose they are. A farm is bound to the device that saved it last and to every
/// account that it has been the current farm of. None is ever deleted.
class Farms {
public:
    struct Farm {
        std::string id;
        std::string deviceId;
        int level = 0;
        std::string valley;  ///< The whole valley's record, as it was sent. Empty before the first save.
    };

    static std::vector<Sql> Schema();

    explicit Farms(const ActionCall& call) : m_Db(call.db), m_Now(call.now) {}

    bool Exists(std::string_view id);
    /// Throws Refusal unless there is such a farm and it is bound to the caller's account or device.
    Farm Own(const Caller& caller);
    /// The current farm of the caller's account. An unknown account is allotted one.
    Farm Current(const Caller& caller);
    /// A farm without a valley, which is the current one of the caller's account from now on.
    Farm Allot(const Caller& caller);

    void MakeCurrent(std::string_view id, std::string_view accountId);
    void Store(const Farm& farm);

private:
    Farm Load(std::string_view id);

    Transaction& m_Db;
    Timestamp m_Now;
};

}  // namespace quoffles::server

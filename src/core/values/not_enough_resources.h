/*
 * Defines an exception that carries an NKind to its catcher; the message is fixed, so only
 * Resources tells the amount.
 */
#pragma once

#include <stdexcept>

#include "core/values/nkind.h"

namespace quoffles {

class NotEnoughResourcesException : public std::runtime_error {
public:
    explicit NotEnoughResourcesException(NKind missing)
        : runtime_error("Not enough resources:"), m_Resources(std::move(missing)) {}

    const NKind& Resources() const { return m_Resources; }

private:
    NKind m_Resources;
};

}  // namespace quoffles

#pragma once

namespace quoffles {

class Node;

/// Adds a small turning flower in the middle of `parent`'s box. It shows only once the wait is long enough
/// to be noticed.
Node& AddWaitIcon(Node& parent);

}  // namespace quoffles

"""Wild trees and bushes."""

from kit.svg import save
from kit.trees import bush, fir, tree

save("tree", tree())
save("fir", fir())
save("bush", bush())

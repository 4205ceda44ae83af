"""What the art scripts share. See docs/assets.md.

Lengths are art pixels, 100 to the world unit, and y points down. The light comes from the upper left.

palette  the colours
shapes   outlines, as SVG path data
paint    gradients, ink, highlights and shadows: turns shapes into elements
svg      elements, grouping and saving
plants   leaves, foliage, trunks, flowers and grass
trees    a tree, a fir and a bush
sky      clouds
iso      solids that stand on the board's cells
faces    eyes, cheeks and mouths, and a hedgehog's head
icons    the frame and the bold outline of the pictures of kinds
"""

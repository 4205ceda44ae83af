"""The test store's sheet: plain white surfaces, as a device draws its own, which the code tints."""

from kit import shapes
from kit.paint import fill
from kit.svg import save

WHITE = "#ffffff"


def sheet(width=160, radius=48):
    """Rounded at the top only: it stands on the bottom edge of the screen, or floats above it."""
    save("test_store_sheet", fill(shapes.rect(0, 0, width, width + radius, radius), WHITE),
         size=(width, width), border=(radius + 4, radius + 4, radius + 4, 8))


def button(size=96, radius=30):
    save("test_store_button", fill(shapes.rect(0, 0, size, size, radius), WHITE),
         size=(size, size), border=radius + 2)


def grabber(width=96, height=12):
    save("test_store_grabber", fill(shapes.rect(0, 0, width, height, height / 2), WHITE),
         size=(width, height), border=(height / 2, 0, height / 2, 0))


sheet()
button()
grabber()

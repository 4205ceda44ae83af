"""What the sound scripts share. See docs/assets.md."""

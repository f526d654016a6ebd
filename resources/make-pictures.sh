#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the two GIF pictures of the program's resources: 310, the 218 x 75
# logo, and 312, the 32 x 32 invert icon. Needs ImageMagick 6 ("convert") and
# the DejaVu fonts. Run from anywhere; writes next to this script.
set -eu
cd "$(dirname "$0")"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
FONT_BOOK=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

convert -size 218x75 xc:white \
  -fill '#1f4e9c' -draw 'roundrectangle 4,8 66,66 10,10' \
  -stroke white -strokewidth 4 -fill none \
  -draw 'line 16,28 50,28' -draw 'line 16,46 50,46' \
  -stroke none -fill white \
  -draw 'polygon 50,20 60,28 50,36' -draw 'polygon 16,38 6,46 16,54' \
  -fill '#1f4e9c' -font "$FONT" -pointsize 26 -annotate +76+38 'Zentrik' \
  -fill '#555555' -font "$FONT_BOOK" -pointsize 14 -annotate +78+60 'Vardimo converter' \
  +dither -colors 16 logo310.gif

convert -size 32x32 xc:none \
  -stroke '#1f4e9c' -strokewidth 3 -fill none \
  -draw 'line 10,8 10,26' -draw 'line 22,6 22,24' \
  -stroke none -fill '#1f4e9c' \
  -draw 'polygon 4,10 10,2 16,10' -draw 'polygon 16,22 22,30 28,22' \
  +dither -colors 8 invert312.gif

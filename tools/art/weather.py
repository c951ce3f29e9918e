"""Day, night and weather art: the forecast icons, the weather window's
day cards and "taken" stamp, the evening and night tints and the snow and
rain particles. The menu's weather banners come from ui.py."""
import svgkit as K
from svgkit import *  # noqa: F401,F403


# ---- glyphs in a 64x64 box ----------------------------------------------

def g_sun():
    rays = []
    for k in range(8):
        rays.append(group([rect(29, 2, 6, 12, 3, "butter", sw=1.5)], "rotate(%d 32 32)" % (k * 45)))
    return rays + [circle(32, 32, 15, "butter", sw=2), flat(circle, 27, 27, 5, fill=light("butter", 0.6))]


def cloud_d(x, y, s):
    # A flat-bottomed cloud of three bumps, 44 x 26 at scale 1.
    return ("M%s %s h%s a%s %s 0 0 0 0 -%s a%s %s 0 0 0 -%s -%s a%s %s 0 0 0 -%s %s a%s %s 0 0 0 0 %s Z"
            % (f(x + 8 * s), f(y + 26 * s), f(30 * s), f(8 * s), f(8 * s), f(16 * s), f(11 * s), f(11 * s),
               f(18 * s), f(8 * s), f(9 * s), f(9 * s), f(14 * s), f(6 * s), f(8 * s), f(8 * s), f(16 * s)))


def g_cloud(col="snow", dy=0):
    return [path(cloud_d(8, 14 + dy, 1.1), col, sw=2), flat(ellipse, 26, 25 + dy, 7, 3, fill=light(col, 0.5))]


def g_cloudy():
    return [group(g_sun(), "translate(22 -2) scale(0.6)")] + g_cloud(mix("snow", "slate", 0.25), 4)


def g_rainy():
    drops = [path("M%d %d q-4 7 0 9 q4 -2 0 -9 Z" % (x, y), "sky", sw=1.5) for x, y in ((20, 44), (32, 48), (44, 44))]
    return g_cloud(mix("snow", "slate", 0.45), -2) + drops


def g_snow():
    flakes = []
    for x, y in ((20, 48), (33, 52), (46, 48)):
        flakes.append(line("M%d %d v10 M%d %d h10 M%d %d l7 7 M%d %d l-7 7" % (x, y - 5, x - 5, y, x - 3.5, y - 3.5, x + 3.5, y - 3.5),
                           "sky", 2))
    return g_cloud(mix("snow", "lavender", 0.3), -4) + flakes


GLYPHS = {"sunny": g_sun, "cloudy": g_cloudy, "rainy": g_rainy, "snow": g_snow}


def weather_icon(kind):
    disc = {"sunny": light("sky", 0.35), "cloudy": light("sky", 0.2), "rainy": mix("sky", "slate", 0.3),
            "snow": light("lavender", 0.35)}[kind]
    return 96, 96, [circle(48, 50, 44, dark(disc, 0.15), stroke="none"), circle(48, 46, 44, disc, stroke=outline("caramel"), sw=2),
                    group(GLYPHS[kind](), "translate(16 14)")]


# ---- window parts -----------------------------------------------------

def day_card(today):
    col = "butter" if today else "cream"
    it = [rect(4, 8, 152, 228, 22, dark(col, 0.2), stroke="none"), rect(4, 4, 152, 228, 22, light(col, 0.2) if today else col,
                                                                          stroke=outline("caramel"), sw=3),
          flat(rect, 18, 12, 100, 6, 3, fill="#FFFFFF", extra=' opacity="0.7"')]
    return 160, 240, it


def taken_stamp():
    # A round mint seal with a tick: today's reward is taken.
    return 80, 80, [circle(40, 42, 32, dark("mint", 0.2), stroke="none"), circle(40, 38, 32, "mint", sw=2),
                    line("M26 38 l10 10 l18 -20", "cocoa", 6)]


# ---- tints and particles ----------------------------------------------

def tint(col, opacity):
    # A 16 px square meant to be stretched over an area or the screen.
    return 16, 16, ['<rect x="0" y="0" width="16" height="16" fill="%s" opacity="%s"/>' % (c(col), opacity)]


def night_tint():
    # Deep blue, darker towards the top of the screen, lighter near the floor.
    defs = ('<linearGradient id="n" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#101848" stop-opacity="0.72"/>'
            '<stop offset="100%" stop-color="#26306A" stop-opacity="0.5"/></linearGradient>')
    return 16, 16, ['<rect x="0" y="0" width="16" height="16" fill="url(#n)"/>'], defs


def snowflake():
    return 24, 24, [circle(12, 12, 8, "snow", stroke=outline("sky"), sw=1.5), flat(circle, 9.5, 9.5, 3, fill="#FFFFFF")]


def raindrop():
    return 8, 36, [rect(2, 2, 4, 32, 2, light("sky", 0.2), stroke="none", extra=' opacity="0.85"')]


# ---- the sky's own bodies ----------------------------------------------

def sun():
    return 96, 96, [circle(48, 48, 40, "butter", stroke=outline("butter")), flat(circle, 36, 36, 14, fill="#FFFFFF", extra=' opacity="0.5"')]


def moon():
    # A crescent facing left.
    d = "M58 10 A38 38 0 1 0 58 86 A44 44 0 0 1 58 10 Z"
    return 96, 96, [path(d, "#FFF3C4", stroke="#CDBB86", sw=2.5)]


def stars(w, h, count, seed):
    R = K.Rand(seed)
    it = []
    for _ in range(count):
        x, y, r = R.uniform(10, w - 10), R.uniform(8, h - 8), R.uniform(2.5, 6)
        it += [rounded_poly(star_d(x, y, r, r * 0.42, 4), 0.8, "#FFF6D8", stroke="none")]
    return w, h, it


def night_sky(w, h):
    # Deep blue over the day's sky, lighter towards the horizon.
    defs = ('<linearGradient id="night" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#1B2150"/>'
            '<stop offset="100%" stop-color="#4B4F86"/></linearGradient>')
    return w, h, ['<rect x="0" y="0" width="%d" height="%d" fill="url(#night)"/>' % (w, h)], defs


def lamp_glow():
    # Warm light around a lamp, fading outwards.
    defs = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFE9A8" stop-opacity="0.75"/>'
            '<stop offset="45%" stop-color="#FFD98A" stop-opacity="0.35"/><stop offset="100%" stop-color="#FFD98A" stop-opacity="0"/>'
            '</radialGradient>')
    return 220, 220, ['<circle cx="110" cy="110" r="110" fill="url(#glow)"/>'], defs


def main():
    out = []
    W = lambda rel, res: out.append(write(rel, svg(*res)))
    for kind in GLYPHS:
        W("ui/weather/icon_%s.svg" % kind, weather_icon(kind))
    W("ui/weather/day_card.svg", day_card(False))
    W("ui/weather/day_card_today.svg", day_card(True))
    W("ui/weather/taken.svg", taken_stamp())
    # Evening in the lounge and the bedroom: warm dusk. Night, and evening
    # elsewhere: a deep blue over the whole screen, faded by the hour.
    W("weather/tint_evening.svg", tint(mix("lavender", "#4A3A7A", 0.45), 0.42))
    W("weather/tint_night.svg", night_tint())
    # Washes over outdoor areas and window views by the weather: grey on a
    # cloudy day, blue-grey in the rain, a pale cold light on a snow day.
    W("weather/wash_cloudy.svg", tint("#9AA3AE", 0.22))
    W("weather/wash_rainy.svg", tint("#55657A", 0.38))
    W("weather/wash_snow.svg", tint("#C5CFDC", 0.34))
    W("weather/snow_cover.svg", tint("#F7FAFD", 0.72))
    W("weather/sun.svg", sun())
    W("weather/moon.svg", moon())
    W("weather/stars.svg", stars(1600, 300, 46, 5))
    W("weather/stars_small.svg", stars(208, 138, 7, 9))
    W("weather/night_sky.svg", night_sky(16, 16))
    W("weather/lamp_glow.svg", lamp_glow())
    W("weather/snowflake.svg", snowflake())
    W("weather/raindrop.svg", raindrop())
    return out


if __name__ == "__main__":
    for p in main():
        print(p)

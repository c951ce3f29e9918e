#pragma once

namespace catnook {

// How wide the banner ad is: a fixed strip, or the whole width of the screen.
enum class BannerType { Banner = 0, SmartBanner = 1 };

}  // namespace catnook

// The maker's web page and mail address, opened from the launcher, the
// information window and the credits window.
#pragma once

#include <QLatin1String>

namespace Produttore {
inline constexpr QLatin1String sitoWeb{"https://www.quadrivello.it"};
inline constexpr QLatin1String testoSitoWeb{"www.quadrivello.it"};
inline constexpr QLatin1String posta{"info@quadrivello.it"};
} // namespace Produttore

// The page and the host each carry the application identifier (the host
// includes no game header). They must agree: it names the save folder the
// host writes and the one the page asks other editions' values of.
#include <gtest/gtest.h>

#include "../../host/config/product.h"
#include "saves/edition.h"

TEST(EditionIdentifier, PageAndHostNameTheSameDataFolder) {
  EXPECT_EQ(saves::kVelmoundAppIdentifier, config::kAppIdentifier);
  EXPECT_EQ(saves::appIdentifierForPrefix(saves::storePrefix()), std::string(config::kAppIdentifier));
}

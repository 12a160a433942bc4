// The page and the host each carry the application identifier and the
// title (the host includes no game header). Built with the same edition
// setting, they must agree: the identifier names the save folder the host
// writes and the one the page asks other editions' values of.
#include <gtest/gtest.h>

#include "../../host/config/product.h"
#include "saves/edition.h"

TEST(EditionIdentifier, PageAndHostNameTheSameDataFolderAndTitle) {
  EXPECT_EQ(saves::appIdentifierForPrefix(saves::storePrefix()), std::string(config::kAppIdentifier));
  EXPECT_EQ(saves::EDITION_TITLE, config::kProductName);
  EXPECT_EQ(saves::editionTitle(saves::EDITION), saves::EDITION_TITLE);
}

// The ingredient rows of a recipe read from the database, names looked up by key.
#pragma once

#include "recipe/Suroviny.h"

namespace platform::dao {
class Database;
}

namespace suroviny {

// The rows in stored order, for the gram system or the spoon system. Empty when
// the recipe has none or the tables cannot be read.
std::vector<RadekSuroviny> NactiSuroviny(platform::dao::Database &db, int idReceptu, bool jednotkyKg);

}

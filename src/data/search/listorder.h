#pragma once
// How a fill of the search list is sorted, as type-ahead goes by it.

namespace lists {

// As the database sorts titles (by the stored prefix, then name, ties by
// id) or names (by the stored name, ties by id): type-ahead finds its rows
// by halving the list while it shows them; otherwise it looks the letters
// up in the file.
enum class ListOrder { Other, ByTitle, ByName };

} // namespace lists

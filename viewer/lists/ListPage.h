#pragma once

// The page of the channel lists shown: also its place in the window's page
// stack and, by name, in the stored session.
enum class ListPage { Genres, Countries, Favourites };

#pragma once

class Repository;
class WishlistBook;
class WishlistOutbox;

// What the pages are given when their families register them: the services their builders hand
// to the pages they build, each page receiving only what it uses.
struct PageServices
{
    Repository& repository;
    WishlistBook& wishlists;
    WishlistOutbox& outbox;
};

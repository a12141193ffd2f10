#pragma once

class Repository;

// What the pages are given when their families register them: the services their builders hand
// to the pages they build.
struct PageServices
{
    Repository& repository;
};

#pragma once

#include <memory>

class Page;
class QMenu;
struct WishlistModel;

// The ways a wishlist leaves the client besides its upload, as menu entries: "Export as PDF" and
// "Export as CSV" (a file the user names, written on a worker), "Print..." (the system's print
// dialog with the PDF's pages) and "Copy" (the rows as tab-separated text and as an HTML table).
// Failures show in the snack bar of `page`; so do the file written and the rows copied.
namespace WishlistExportActions {

void addTo(QMenu& menu, Page* page, std::shared_ptr<WishlistModel> wishlist, bool waiting);

} // namespace WishlistExportActions

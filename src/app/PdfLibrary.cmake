# veltra_pdf: the PDF engine layer (Poppler behind PdfDocument, qpdf for the parsed copy), the
# page renderer, the location of catalogue codes in brand catalogues and the viewer's hit-area,
# selection and thumbnail rules.
add_library(veltra_pdf STATIC
    page/wishlist/pdf/PdfItemHitAreaBuilder.cpp
    page/wishlist/pdf/PdfItemHitAreas.cpp
    page/wishlist/pdf/PdfItemSelection.cpp
    page/wishlist/pdf/PdfThumbnailSize.cpp
    platform/PdfDisplayTransform.cpp
    platform/PdfDocument.cpp
    platform/PdfHighlightWriter.cpp
    platform/PdfPageRenderer.cpp
    platform/PdfTextLine.cpp
    platform/PopplerPdfDocument.cpp
    repository/misc/BrandCatalogueParser.cpp
    repository/misc/CatalogueCodeIndex.cpp
    repository/misc/DocumentExtension.cpp
    repository/misc/ParsedCatalogue.cpp
)
target_link_libraries(veltra_pdf
    PUBLIC veltra_core veltra_model Qt6::Gui Qt6::Concurrent QCoro6::Core
    PRIVATE PkgConfig::POPPLER_QT6 qpdf::libqpdf
)

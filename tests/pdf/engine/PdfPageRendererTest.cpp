// The page renderer's operations: opening documents under identifiers, page sizes, pages as raw
// pixels, several documents at once, and unknown or closed identifiers.

#include "pdf/engine/PdfPageRenderer.h"

#include "RunTask.h"
#include "SamplePdf.h"
#include "pdf/engine/PdfDocumentError.h"

#include <QTest>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

// Drives PdfPageRenderer through its asynchronous calls, with runTask waiting for a task's result.
// Each test function gets a fresh renderer from init and opens generated documents under the two
// identifiers here, by which sizes, drawings and closing then find them. A document that can't be
// opened raises PdfDocumentError, while a request for a wrong page, size or identifier answers an
// empty optional. Some tests hold unfinished drawings while they close the document, destroy the
// renderer or start further drawings.
const QString kFirst = QStringLiteral("5b0c3f1e-8d4a-4f5e-9a47-0e5b3c2d1a01");
const QString kSecond = QStringLiteral("c2a9d6e4-1f3b-4c8a-b5d7-9e0f1a2b3c02");

// Three pages: A4 with a black square of 200 points in its lower-left quarter, 600 x 800, and A4
// turned by 90 degrees.
QByteArray threePages()
{
    return samplePdf({ SamplePage().withFill(QRectF(50, 50, 200, 200), 0x000000),
        SamplePage().withMediaBox({ 0, 0, 600, 800 }), SamplePage().rotatedBy(90) });
}

// Loads the document into qpdf and writes it out encrypted, with the same text as user and owner
// password, so that it can't be opened without one. qpdf reads from the caller's bytes without
// copying them, so document has to outlive pdf. The returned array is a copy and doesn't depend on
// the writer's buffer.
QByteArray withPassword(const QByteArray& document, const char* password)
{
    QPDF pdf;
    pdf.processMemoryFile("sample", document.constData(), std::size_t(document.size()));
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setR6EncryptionParameters(
        password, password, true, true, true, true, true, true, qpdf_r3p_full, true);
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

// A QImage built over foreign memory doesn't own it, so copy() is needed for the result to outlive
// pixels. Rows follow each other without padding: 104 pixels take 416 bytes. The caller must pass
// at least width * height * 4 bytes, as nothing here checks the size.
QImage imageOf(const QByteArray& pixels, int width, int height)
{
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, width * 4,
        PdfPageRenderer::pixelFormat)
        .copy();
}

} // namespace

class PdfPageRendererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void initializeAnswersPageCountAndSizes();
    void getPageAnswersRawPixels();
    void requestsOutsideTheDocumentAnswerNone_data();
    void requestsOutsideTheDocumentAnswerNone();
    void unknownIdentifierAnswersNone();
    void closedDocumentAnswersNone();
    void documentClosedWhileDrawingAnswersNone();
    void rendererGoneWhileDrawingAnswersNone();
    void severalDocumentsStayOpenAtOnce();
    void overlappingRequestsAllAnswer();
    void bytesThatAreNoPdfRaise();
    void passwordOpensProtectedDocument();
    void drawingsAtOnceOfAProtectedDocumentMatchOneAtATime();

private:
    std::unique_ptr<PdfPageRenderer> m_renderer;
};

// QTest calls this before each test function, so a renderer that one test filled or destroyed
// doesn't reach the next.
void PdfPageRendererTest::init()
{
    m_renderer = std::make_unique<PdfPageRenderer>();
}

void PdfPageRendererTest::initializeAnswersPageCountAndSizes()
{
    QCOMPARE(
        runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt)), QStringLiteral("3"));
    // Sizes are those after rotation: the third page is 595 x 842 turned by 90 degrees, so it
    // answers 842 wide and 595 high.
    QCOMPARE(m_renderer->getPagesWidth(kFirst), std::optional(QList<double>({ 595, 600, 842 })));
    QCOMPARE(m_renderer->getPagesHeight(kFirst), std::optional(QList<double>({ 842, 800, 595 })));
}

void PdfPageRendererTest::getPageAnswersRawPixels()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));

    // Page numbers start at 1. The height keeps the page's proportions: 842 * 104 / 595 is about
    // 147.
    const std::optional<QByteArray> pixels = runTask(m_renderer->getPage(1, 104, 147, kFirst));

    QVERIFY(pixels.has_value());
    QCOMPARE(pixels->size(), qsizetype(104 * 147 * 4));
    const QImage image = imageOf(*pixels, 104, 147);
    // The square spans x 9..44 and y 103..138 at 104/595 pixels per point.
    QCOMPARE(image.pixelColor(26, 120), QColor(Qt::black));
    QCOMPARE(image.pixelColor(80, 20), QColor(Qt::white));
    // This point lies in the margin of about 9 pixels below the square. Together with the black
    // point it fixes the row order: PDF measures from the bottom, and an image upside down would
    // have the square at y 9..44.
    QCOMPARE(image.pixelColor(26, 145), QColor(Qt::white));
}

void PdfPageRendererTest::requestsOutsideTheDocumentAnswerNone_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("page 0") << 0 << 104 << 147;
    QTest::newRow("past the last page") << 4 << 104 << 147;
    QTest::newRow("no width") << 1 << 0 << 147;
    QTest::newRow("negative height") << 1 << 104 << -5;
    // One pixel over the limit, with a valid page and height, so only the width can be the reason
    // for the empty answer.
    QTest::newRow("too wide") << 1 << PdfPageRenderer::maxPixelSide + 1 << 147;
}

void PdfPageRendererTest::requestsOutsideTheDocumentAnswerNone()
{
    QFETCH(int, index);
    QFETCH(int, width);
    QFETCH(int, height);
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    QCOMPARE(runTask(m_renderer->getPage(index, width, height, kFirst)), std::optional<QByteArray>());
}

void PdfPageRendererTest::unknownIdentifierAnswersNone()
{
    QCOMPARE(m_renderer->getPagesHeight(kFirst), std::optional<QList<double>>());
    QCOMPARE(m_renderer->getPagesWidth(kFirst), std::optional<QList<double>>());
    QCOMPARE(runTask(m_renderer->getPage(1, 104, 147, kFirst)), std::optional<QByteArray>());
    // Closing an identifier that was never opened must do nothing; an exception here would fail
    // the test.
    m_renderer->closeDocument(kFirst);
}

void PdfPageRendererTest::closedDocumentAnswersNone()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    m_renderer->closeDocument(kFirst);

    QCOMPARE(m_renderer->getPagesHeight(kFirst), std::optional<QList<double>>());
    QCOMPARE(runTask(m_renderer->getPage(1, 104, 147, kFirst)), std::optional<QByteArray>());
    m_renderer->closeDocument(kFirst);
}

void PdfPageRendererTest::documentClosedWhileDrawingAnswersNone()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    // A QCoro task starts running when it is called, not when it is awaited, so the request is
    // already made when the document closes. It must still finish, with an empty answer instead of
    // an error.
    auto drawing = m_renderer->getPage(1, 104, 147, kFirst);
    m_renderer->closeDocument(kFirst);
    QCOMPARE(runTask(std::move(drawing)), std::optional<QByteArray>());
}

void PdfPageRendererTest::rendererGoneWhileDrawingAnswersNone()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    auto drawing = m_renderer->getPage(1, 104, 147, kFirst);
    // Destroys the renderer while the task is still held. The rest of the drawing must therefore
    // manage without the renderer's members and still complete the task.
    m_renderer.reset();
    QCOMPARE(runTask(std::move(drawing)), std::optional<QByteArray>());
}

void PdfPageRendererTest::severalDocumentsStayOpenAtOnce()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    QCOMPARE(runTask(m_renderer->initializePdfRenderer(
                 samplePdf({ SamplePage().withMediaBox({ 0, 0, 300, 400 }) }), kSecond, std::nullopt)),
        QStringLiteral("1"));

    QCOMPARE(m_renderer->getPagesWidth(kSecond), std::optional(QList<double>({ 300 })));
    QCOMPARE(m_renderer->getPagesWidth(kFirst)->size(), 3);

    // Closing one document must leave the other usable, so the second is drawn after the first is
    // gone.
    m_renderer->closeDocument(kFirst);
    QCOMPARE(runTask(m_renderer->getPage(1, 104, 139, kSecond))->size(), qsizetype(104 * 139 * 4));
    QCOMPARE(runTask(m_renderer->getPage(1, 104, 147, kFirst)), std::optional<QByteArray>());
}

void PdfPageRendererTest::overlappingRequestsAllAnswer()
{
    runTask(m_renderer->initializePdfRenderer(threePages(), kFirst, std::nullopt));
    runTask(m_renderer->initializePdfRenderer(threePages(), kSecond, std::nullopt));

    // Every request is under way before the first answer is read.
    std::vector<QCoro::Task<std::optional<QByteArray>>> drawings;
    for (const QString& id : { kFirst, kSecond }) {
        // Each page gets its own height, 121, 122 or 123, so an answer handed to a request for
        // another page shows in its size.
        for (int index = 1; index <= 3; ++index)
            drawings.push_back(m_renderer->getPage(index, 104, 120 + index, id));
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const std::optional<QByteArray> pixels = runTask(std::move(drawings[i]));
        QVERIFY2(pixels.has_value(), qPrintable(QString::number(i)));
        // Tasks were added in runs of three per document, so i % 3 gives the page back: i = 4 is
        // page 2 of the second document, 121 + 1 = 122 rows high.
        QCOMPARE(pixels->size(), qsizetype(104 * (121 + int(i % 3)) * 4));
    }
}

void PdfPageRendererTest::bytesThatAreNoPdfRaise()
{
    QVERIFY_THROWS_EXCEPTION(
        PdfDocumentError, runTask(m_renderer->initializePdfRenderer("no PDF at all", kFirst, std::nullopt)));
    // The failed opening must not leave an entry behind under the identifier.
    QCOMPARE(m_renderer->getPagesWidth(kFirst), std::optional<QList<double>>());
}

void PdfPageRendererTest::passwordOpensProtectedDocument()
{
    const QByteArray locked = withPassword(threePages(), "s3cret-Pa55");

    // Tries no password and then a wrong one; both must raise, and the error text must not repeat
    // the password that was tried.
    for (const std::optional<QString>& wrong :
        { std::optional<QString>(), std::optional<QString>("guess") }) {
        try {
            runTask(m_renderer->initializePdfRenderer(locked, kFirst, wrong));
            QFAIL("no error raised");
        } catch (const PdfDocumentError& error) {
            QVERIFY2(!QString::fromUtf8(error.what()).contains("guess"), error.what());
        }
    }
    // The same identifier must still open after the two failures.
    QCOMPARE(runTask(m_renderer->initializePdfRenderer(locked, kFirst, QStringLiteral("s3cret-Pa55"))),
        QStringLiteral("3"));
}

void PdfPageRendererTest::drawingsAtOnceOfAProtectedDocumentMatchOneAtATime()
{
    // Drawings at once borrow copies of the document, which the password must open too.
    runTask(m_renderer->initializePdfRenderer(
        withPassword(threePages(), "s3cret-Pa55"), kFirst, QStringLiteral("s3cret-Pa55")));
    // Reference pictures, each drawn while no other drawing is under way.
    std::vector<QByteArray> alone;
    for (int index = 1; index <= 3; ++index)
        alone.push_back(runTask(m_renderer->getPage(index, 104, 140, kFirst)).value_or(QByteArray()));

    std::vector<QCoro::Task<std::optional<QByteArray>>> drawings;
    for (int round = 0; round < 8; ++round) {
        for (int index = 1; index <= 3; ++index)
            drawings.push_back(m_renderer->getPage(index, 104, 140, kFirst));
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const std::optional<QByteArray> pixels = runTask(std::move(drawings[i]));
        QVERIFY2(pixels.has_value(), qPrintable(QString::number(i)));
        // Eight rounds of three pages make 24 drawings, and i % 3 picks the reference of the same
        // page: i = 7 is page 2, held in alone[1].
        QVERIFY2(*pixels == alone[i % 3], qPrintable(QString::number(i)));
    }
    // Page 1 has the black square and page 2 has none. Without this check, drawings that all came
    // out blank would match their references and pass.
    QVERIFY(imageOf(alone[0], 104, 140) != imageOf(alone[1], 104, 140));
}

QTEST_GUILESS_MAIN(PdfPageRendererTest)
#include "PdfPageRendererTest.moc"

#include <tests/support/ConnectorTest.h>
#include <tests/support/Files.h>
#include <tests/support/Fixture.h>
#include <tests/support/QtVersion.h>
#include <tests/support/Records.h>
#include <tests/support/Rows.h>

#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;
using namespace korvel::Data::VenueDatabase;
using namespace korvel::Demo;
using namespace korvel::Test;

namespace {

// No raw string here holds two slashes in a row: moc takes them for a comment.
const QByteArray c_bytes("\xff\xd8\0picture", 10);

/// Notes which pictures are to be downloaded and answers without a network.
class RecordingConnector : public ConnectorJsonRest
{
public:
    RecordingConnector()
        : ConnectorJsonRest(nullptr)
    {
    }

    QByteArray GetPictureBinaryData(const QString& url) override
    {
        urls.append(url);
        if (const auto script = onDownload)
            return script(url);
        return "bytes of " + url.toUtf8();
    }

    QStringList urls;
    std::function<QByteArray(const QString&)> onDownload;
};

QByteArray PictureElement(const QByteArray& fileId, const QByteArray& name)
{
    return R"({"type": "picture", "attributes": {"name": ")" + name
        + R"("}, "relationships": {"file": {"data": {"id": ")" + fileId + R"("}}}})";
}

} // namespace

class tst_PictureEntries : public ConnectorTest
{
    Q_OBJECT

private Q_SLOTS:
    // The "included" array.

    void OneEntryPerFileInTheirOrder()
    {
        RecordingConnector connector;
        const QJsonArray included = FixtureObject(u"pictures.json"_s).value("included"_L1).toArray();
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(included, 7);
        QCOMPARE(NamesOf(pictures), QStringList({u"From the stage"_s, u"Isometric"_s}));

        const Picture& full = pictures.at(1);
        QCOMPARE(full.GetId(), 7);
        QCOMPARE(full.GetUploadDate(), u"2023-02-01T10:20:30+00:00"_s);
        QCOMPARE(full.GetAlternativeDescription(), u"The hall from above"_s);
        QCOMPARE(full.GetPictureUrl(), ScriptedServer::Url(u"/files/first.jpg"_s));
        QCOMPARE(full.GetPictureUrlSmall(), u"https://venues.korvel.example/files/first-small.jpg"_s);
        QCOMPARE(full.GetPictureUrlMedium(), u"https://venues.korvel.example/files/first-medium.jpg"_s);
        QCOMPARE(full.GetPictureUrlLarge(), u"https://venues.korvel.example/files/first-large.jpg"_s);
        QCOMPARE(full.GetPictureDataSmall(),
                 QByteArray("bytes of https://venues.korvel.example/files/first-small.jpg"));
        QCOMPARE(full.GetPictureDataMedium(), QByteArray());
        QCOMPARE(full.GetPictureDataLarge(), QByteArray());

        const Picture& onlyMedium = pictures.at(0);
        QCOMPARE(onlyMedium.GetId(), 7);
        QCOMPARE(onlyMedium.GetPictureUrlSmall(), QString());
        QCOMPARE(onlyMedium.GetPictureUrlLarge(), QString());
        QCOMPARE(onlyMedium.GetPictureDataSmall(),
                 QByteArray("bytes of https://venues.korvel.example/files/second-medium.jpg"));

        QCOMPARE(connector.urls,
                 QStringList({u"https://venues.korvel.example/files/second-medium.jpg"_s,
                              u"https://venues.korvel.example/files/first-small.jpg"_s}));
    }

    void PicturesMeetTheirFiles_data()
    {
        const Rows<QByteArray, QStringList, QList<qint64>> joined("elements", "names", "ids");
        const QByteArray fileA = R"({"type": "file", "id": "a"})";
        const QByteArray fileB = R"({"type": "file", "id": "b"})";
        const auto row
            = [&joined](const char* name, const QByteArrayList& elements, const QStringList& names,
                        const QList<qint64>& ids) { joined(name, elements.join(','), names, ids); };
        row("nothing", {}, {}, {});
        row("picture before its file", {PictureElement("a", "A"), fileA}, {u"A"_s}, {7});
        row("picture behind its file", {fileA, PictureElement("a", "A")}, {u"A"_s}, {7});
        row("order of the files", {PictureElement("b", "B"), PictureElement("a", "A"), fileA, fileB},
            {u"A"_s, u"B"_s}, {7, 7});
        row("file without picture", {fileA}, {QString()}, {-1});
        row("picture without file", {PictureElement("a", "A")}, {}, {});
        row("picture of another file", {PictureElement("b", "B"), fileA}, {QString()}, {-1});
        row("later picture of one file wins",
            {PictureElement("a", "first"), PictureElement("a", "second"), fileA}, {u"second"_s}, {7});
        row("one file twice", {PictureElement("a", "A"), fileA, fileA}, {u"A"_s, u"A"_s}, {7, 7});
        row("other types are skipped",
            {R"({"type": "venue", "id": "a", "attributes": {"url": "/x"}})", PictureElement("a", "A"), fileA,
             R"({"type": "tessra", "relationships": {"file": {"data": {"id": "a"}}}})"},
            {u"A"_s}, {7});
        row("types are case-sensitive", {R"({"type": "File", "id": "a"})", R"({"type": "FILE", "id": "a"})"},
            {}, {});
        row("picture type is case-sensitive",
            {R"({"type": "Picture", "attributes": {"name": "A"}, "relationships": {"file": {"data": {"id": "a"}}}})",
             fileA},
            {QString()}, {-1});
        row("ids are case-sensitive", {PictureElement("A", "A"), fileA}, {QString()}, {-1});
        row("no type", {R"({"id": "a"})"}, {}, {});
        row("rubbish is skipped", {"null", "1", R"("file")", R"([{"type": "file"}])", fileA}, {QString()},
            {-1});
        // A missing id and one that is a number both read as an empty text, and two empty texts are equal.
        row("missing ids meet each other",
            {R"({"type": "picture", "attributes": {"name": "A"}})", R"({"type": "file"})"}, {u"A"_s}, {7});
        row("number ids meet each other",
            {R"({"type": "picture", "attributes": {"name": "A"}, "relationships": {"file": {"data": {"id": 1}}}})",
             R"({"type": "file", "id": 2})"},
            {u"A"_s}, {7});
    }
    void PicturesMeetTheirFiles()
    {
        QFETCH(QByteArray, elements);
        QFETCH(QStringList, names);
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(Included(elements), 7);
        QCOMPARE(NamesOf(pictures), names);
        QList<qint64> foundIds;
        for (const Picture& picture : pictures)
            foundIds.append(picture.GetId());
        QTEST(foundIds, "ids");
        QCOMPARE(connector.urls.size(), names.size());
    }

    void FileWithoutPictureStillHasItsBytes()
    {
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(
            Included(R"({"type": "file", "id": "a", "links": {"small": {"href": "https:\/\/h\/s"}}})"), 7);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().GetPictureName(), QString());
        QCOMPARE(pictures.first().GetUploadDate(), QString());
        QCOMPARE(pictures.first().GetAlternativeDescription(), QString());
        QCOMPARE(pictures.first().GetPictureUrlSmall(), u"https://h/s"_s);
        QCOMPARE(pictures.first().GetPictureDataSmall(), QByteArray("bytes of https://h/s"));
    }

    void TextsOfAnotherTypeAreEmpty()
    {
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(
            Included(R"({"type": "picture", "attributes": {"name": 1, "created": {"x": 1}},)"
                     R"("relationships": {"file": {"data": {"id": "a", "meta": {"alt": ["x"]}}}}},)"
                     R"({"type": "file", "id": "a", "attributes": {"url": 5}, "links":)"
                     R"({"small": "https:\/\/h\/s", "medium": {"href": null}, "large": {"href": true}}})"),
            7);
        QCOMPARE(pictures.size(), 1);
        const Picture& picture = pictures.first();
        QCOMPARE(picture.GetId(), 7);
        QCOMPARE(picture.GetPictureName(), QString());
        QCOMPARE(picture.GetUploadDate(), QString());
        QCOMPARE(picture.GetAlternativeDescription(), QString());
        QCOMPARE(picture.GetPictureUrlSmall(), QString());
        QCOMPARE(picture.GetPictureUrlMedium(), QString());
        QCOMPARE(picture.GetPictureUrlLarge(), QString());
        QCOMPARE(connector.urls, QStringList{ScriptedServer::Url(QString())});
    }

    void RenditionThatIsDownloaded_data()
    {
        const Rows<QByteArray, QString> row("links", "url");
        const QString fallback = ScriptedServer::Url(u"/f.jpg"_s);
        row("all: small", R"({"small": {"href": "s"}, "medium": {"href": "m"}, "large": {"href": "l"}})",
            u"s"_s);
        row("empty small: medium",
            R"({"small": {"href": ""}, "medium": {"href": "m"}, "large": {"href": "l"}})", u"m"_s);
        row("no small: medium", R"({"medium": {"href": "m"}, "large": {"href": "l"}})", u"m"_s);
        row("only large", R"({"large": {"href": "l"}})", u"l"_s);
        row("all empty: the picture itself",
            R"({"small": {"href": ""}, "medium": {"href": ""}, "large": {"href": ""}})", fallback);
        row("no links: the picture itself", "null", fallback);
        row("links of other kinds: the picture itself", R"({"self": {"href": "x"}, "Small": {"href": "x"}})",
            fallback);
    }
    void RenditionThatIsDownloaded()
    {
        const auto [links, url] = Fetch<QByteArray, QString>();
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(
            Included(R"({"type": "file", "id": "a", "attributes": {"url": "/f.jpg"}, "links": )" + links
                     + "}"),
            7);
        QCOMPARE(connector.urls, QStringList{url});
        // Whichever it was, it counts as the small one.
        QCOMPARE(pictures.first().GetPictureDataSmall(), "bytes of " + url.toUtf8());
        QCOMPARE(pictures.first().GetPictureDataMedium(), QByteArray());
        QCOMPARE(pictures.first().GetPictureDataLarge(), QByteArray());
    }

    void BackslashesAreRemovedForTheDownloadOnly()
    {
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(
            Included(
                R"({"type": "file", "id": "a", "links": {"small": {"href": "https:\\\/\\\/h\\\/a\\b\\\\c.jpg"}}})"),
            7);
        QCOMPARE(connector.urls, QStringList{u"https://h/abc.jpg"_s});
        QCOMPARE(pictures.first().GetPictureUrlSmall(), u"https:\\/\\/h\\/a\\b\\\\c.jpg"_s);
    }

    void PictureUrlIsOnTheFixedHost_data()
    {
        const Rows<QString, QString> row("path", "url");
        row("path", u"/files/a.jpg"_s, ScriptedServer::Url(u"/files/a.jpg"_s));
        row("empty", {}, ScriptedServer::Url(QString()));
        row("blank and accent", u"/gro\u00df a.jpg"_s, ScriptedServer::Url(u"/gro\u00df a.jpg"_s));
        row("question mark and hash", u"/a?b#c"_s, ScriptedServer::Url(u"/a%3Fb%23c"_s));
        row("triplet", u"/a%2Fb"_s, ScriptedServer::Url(u"/a%2Fb"_s));
        row("host in the path", u"//evil.example/a.jpg"_s, ScriptedServer::Url(u"//evil.example/a.jpg"_s));
        // A path that does not start with a slash makes no URL together with a host.
        row("relative", u"a.jpg"_s, {});
        row("whole URL", u"https://evil.example/a.jpg"_s, {});
        row("port and user in the path", u":8080@evil.example/a.jpg"_s, {});
    }
    void PictureUrlIsOnTheFixedHost()
    {
        const auto [path, url] = Fetch<QString, QString>();
        RecordingConnector connector;
        connector.SetServerAddress(u"other.example"_s);
        const QJsonArray included{QJsonObject{
            {u"type"_s, u"file"_s}, {u"id"_s, u"a"_s}, {u"attributes"_s, QJsonObject{{u"url"_s, path}}}}};
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(included, 7);
        QCOMPARE(pictures.first().GetPictureUrl(), url);
        QCOMPARE(connector.urls, QStringList{url});
    }

    void DeletionDuringADownloadEndsTheList()
    {
        auto connector = std::make_unique<RecordingConnector>();
        int downloads = 0;
        connector->onDownload = [&](const QString&) {
            if (++downloads == 2)
                connector.reset();
            return QByteArray("bytes");
        };
        RecordingConnector* const raw = connector.get();
        const QList<Picture> pictures = raw->ProcessPictureEntriesReply(
            Included(R"({"type": "file"}, {"type": "file"}, {"type": "file"})"), 7);
        QCOMPARE(pictures.size(), 0);
        QCOMPARE(downloads, 2);
    }

    // The list query.

    void QueryOnTheWire_data()
    {
        const Rows<qint64> row("venueId");
        row("ordinary", 4711);
        row("zero", 0);
        row("none", -1);
        row("64 bits", std::numeric_limits<qint64>::max());
    }
    void QueryOnTheWire()
    {
        QFETCH(qint64, venueId);
        m_server->AnswerJsonApi(u"/api/venue"_s, R"({"included": []})");
        QCOMPARE(m_connector->GetPictureEntries(venueId).size(), 0);
        QCOMPARE(m_server->Targets(),
                 QStringList{
                     u"/api/venue?include=from_the_auditorium.file,from_the_stage_into_the_auditorium.file,"
                     "isometric.file,stage_left.file,stage_right.file,view_from_the_inside.file,"
                     "view_from_the_outside.file&filter[entity_id]=%1"_s.arg(venueId)});
    }

    void WholeQueryOverTheNetwork()
    {
        m_server->AnswerJsonApi(u"/api/venue"_s, Fixture(u"pictures.json"_s));
        m_server->Answer(u"/files/first-small.jpg"_s, c_bytes, "image/jpeg");
        m_server->Answer(u"/files/second-medium.jpg"_s, "second", "image/webp");
        m_connector->SetServerAddress(u"https://other.example"_s);
        const QList<Picture> pictures = m_connector->GetPictureEntries(7);
        QCOMPARE(NamesOf(pictures), QStringList({u"From the stage"_s, u"Isometric"_s}));
        QCOMPARE(pictures.at(0).GetPictureDataSmall(), QByteArray("second"));
        QCOMPARE(pictures.at(1).GetPictureDataSmall(), c_bytes);
        QCOMPARE(m_server->Targets().mid(1),
                 QStringList({u"/files/second-medium.jpg"_s, u"/files/first-small.jpg"_s}));
        QCOMPARE(ReplyCount(), 0);
    }

    void RenditionOnAnotherHostIsFetchedThere()
    {
        m_server->AnswerJsonApi(
            u"/api/venue"_s,
            R"({"included": [{"type": "file", "links": {"small": {"href": "https:\\/\\/second.example\\/a.jpg"}}}]})");
        m_server->Answer(u"/a.jpg"_s, c_bytes, "image/jpeg");
        const QList<Picture> pictures = m_connector->GetPictureEntries(7);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first().GetPictureDataSmall(), c_bytes);
        QCOMPARE(m_server->Log().LastRequest().host, u"second.example"_s);
        QCOMPARE(m_server->Log().LastRequest().target, QByteArray("/a.jpg"));
    }

    // What else can go wrong with the query stands in the matrix.
    void OtherMediaTypeIsLoggedOnce_data()
    {
        const Rows<QByteArray> row("mediaType");
        row("with a charset", "application/vnd.api+json; charset=utf-8");
        row("none", {});
    }
    void OtherMediaTypeIsLoggedOnce()
    {
        QFETCH(QByteArray, mediaType);
        Fault answer = Fault::On(u"/api/venue"_s).WithBody(R"({"included": [{"type": "file"}]})");
        m_server->AddFault(mediaType.isEmpty() ? answer.WithoutMediaType() : answer.WithMediaType(mediaType));
        QCOMPARE(m_connector->GetPictureEntries(7).size(), 0);
        VdbMessages::Verify({u"Picture query failed: "_s + m_host
                             + u"/api/venue - HTTP status 200 - the reply is not JSON:API but \""_s
                             + QRegularExpression::escape(QString::fromLatin1(mediaType)) + u"\""_s});
        QCOMPARE(m_server->Log().RequestCount(), 1);
    }

    void QueryWithoutPicturesIsNoFailure_data()
    {
        const Rows<QByteArray> row("reply");
        row("no included", R"({"data": []})");
        row("empty included", R"({"included": []})");
        row("empty document", "{}");
    }
    void QueryWithoutPicturesIsNoFailure()
    {
        QFETCH(QByteArray, reply);
        m_server->AnswerJsonApi(u"/api/venue"_s, reply);
        QCOMPARE(m_connector->GetPictureEntries(7).size(), 0);
    }

    // The bytes.

    void MediaTypeDecides_data()
    {
        const Rows<QByteArray, bool> row("mediaType", "accepted");
        for (const char* type :
             {"image/jpeg", "image/png", "image/webp", "imagex", "image", "image/svg+xml; charset=utf-8"})
            row(type, QByteArray(type), true);
        for (const char* type : {"Image/png", "IMAGE/PNG", "text/html", "application/octet-stream",
                                 "x-image/png", "application/vnd.api+json"})
            row(type, QByteArray(type), false);
        row("no header", {}, false);
    }
    void MediaTypeDecides()
    {
        const auto [mediaType, accepted] = Fetch<QByteArray, bool>();
        if (mediaType.isEmpty())
            m_server->AddFault(Fault::On(u"/a.jpg"_s).WithStatus(200).WithBody(c_bytes).WithoutMediaType());
        else
            m_server->Answer(u"/a.jpg"_s, c_bytes, mediaType);
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.jpg"_s)),
                 accepted ? c_bytes : QByteArray());
        if (!accepted) {
            VdbMessages::Verify({u"Picture download failed: "_s + m_host
                                 + u"/a.jpg - HTTP status 200 - the reply is not an image but \""_s
                                 + QRegularExpression::escape(QString::fromLatin1(mediaType)) + u"\""_s});
        }
        QCOMPARE(ReplyCount(), 0);
    }

    void EmptyImageIsNoFailure()
    {
        m_server->Answer(u"/a.jpg"_s, {}, "image/png");
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.jpg"_s)), QByteArray());
    }

    void PictureWithinItsAddressLeavesTheConnection()
    {
        m_server->Answer(u"/a.jpg"_s, c_bytes, "image/jpeg");
        const QString onServer = ScriptedServer::Url(u"/a.jpg"_s);
        // Qt tells of the end of the second one while the third is on its way.
        for (const QString& url : {onServer, u"data:image/png;base64,AAAA"_s, onServer, onServer})
            QVERIFY(!m_connector->GetPictureBinaryData(url).isEmpty());
        QCOMPARE(m_server->Log().ConnectCount(), 1);
    }

    void OtherSchemesFail_data()
    {
        const Rows<QString, QString> row("url", "logged");
        QVERIFY(m_folder.isValid());
        const QString file = m_folder.filePath(u"local.svg"_s);
        WriteFile(file, "<svg/>");
        row("file", u"file://"_s + file, file);
        row("file in capitals", u"FILE://"_s + file, file);
        row("file with a host", u"file://localhost"_s + file, u"localhost"_s + file);
        row("path without scheme", file, file);
#ifdef Q_OS_UNIX
        // A request that opened it would block for ever.
        const QString fifo = m_folder.filePath(u"fifo.png"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        row("pipe", u"file://"_s + fifo, fifo);
        row("device", u"file:///dev/zero"_s, u"/dev/zero"_s);
#endif
        row("resource", u"qrc:/qt-project.org/styles/commonstyle/images/up-32.png"_s,
            u"/qt-project.org/styles/commonstyle/images/up-32.png"_s);
        row("ftp", u"ftp://venues.korvel.example/a.jpg"_s, u"venues.korvel.example/a.jpg"_s);
        row("script", u"javascript:alert(1)"_s, u"alert(1)"_s);
        row("unknown", u"x-unknown://host/a.jpg"_s, u"host/a.jpg"_s);
        row("relative", u"files/a.jpg"_s, u"files/a.jpg"_s);
        row("host without scheme", u"//host/a.jpg"_s, u"host/a.jpg"_s);
        row("empty", {}, {});
    }
    void OtherSchemesFail()
    {
        const auto [url, logged] = Fetch<QString, QString>();
        QCOMPARE(m_connector->GetPictureBinaryData(url), QByteArray());
        VdbMessages::Verify({u"Picture download failed: "_s + QRegularExpression::escape(logged)
                             + u" - no HTTP status - .+"_s});
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    void MessageKeepsSecretsAndStaysOneLine_data()
    {
        const Rows<QString, QByteArray> row("url", "redirect");
        const QString host = m_host;
        const QString secret = u"S3cret"_s;
        row("user and password", u"https://user:S3cret@%1/a.jpg"_s.arg(host), {});
        row("user alone", u"https://S3cret@%1/a.jpg"_s.arg(host), {});
        row("password with triplets", u"https://user:S3cret%40%20%C3%A4@%1/a.jpg"_s.arg(host), {});
        row("password with letters", u"https://user:\u00e4S3cret\u00e4@%1/a.jpg"_s.arg(host), {});
        row("query", u"https://%1/a.jpg?token=S3cret"_s.arg(host), {});
        row("fragment", u"https://%1/a.jpg#S3cret"_s.arg(host), {});
        row("user of a refused scheme", u"ftp://user:S3cret@host/a.jpg"_s, {});
        row("user of a redirect", u"https://%1/a.jpg"_s.arg(host),
            "https://user:S3cret@second.example/b.jpg?token=S3cret");
        row("line breaks in the path", u"https://%1/a%0AForged:%0D%1B[2J%E2%80%A8.jpg"_s.arg(host), {});
        row("line breaks in a media type", u"data:text/html%0AForged,x"_s, {});
        row("long path", u"https://%1/%2.jpg"_s.arg(host, QString(5000, u'a')), {});
        row("long data", u"data:text/html,"_s + QString(5000, u'a'), {});
    }
    void MessageKeepsSecretsAndStaysOneLine()
    {
        const auto [url, redirect] = Fetch<QString, QByteArray>();
        if (!redirect.isEmpty())
            m_server->AddFault(Fault::On(u"/a.jpg"_s).WithRedirect(redirect));
        m_server->Answer(QString(), "<html>", "text/html", 404);
        if (c_refusesLineBreakInHeader && url.startsWith(u"data:text/html%0A"_s))
            ExpectWarnings({u"HTTP header value contained illegal character(s)"_s});
        QCOMPARE(m_connector->GetPictureBinaryData(url), QByteArray());
        const QStringList messages = m_messages->Take();
        QCOMPARE(messages.size(), 1);
        const QString& message = messages.first();
        QVERIFY2(message.startsWith(u"Picture download failed: "_s), qPrintable(message));
        QVERIFY2(!message.contains(u"S3cret"_s), qPrintable(message));
        QVERIFY2(!message.contains(u'@'), qPrintable(message));
        QVERIFY2(message.size() < 1000, qPrintable(message));
        for (const QChar character : message)
            QVERIFY2(character.isPrint(), qPrintable(message));
    }

    // Lifetimes.

    void ConnectorMayBeDeletedDuringTheWait_data()
    {
        const Rows<QString> row("withheld");
        row("list query", u"/api/venue"_s);
        row("first picture", u"/files/second-medium.jpg"_s);
        row("second picture", u"/files/first-small.jpg"_s);
    }
    void ConnectorMayBeDeletedDuringTheWait()
    {
        QFETCH(QString, withheld);
        WithholdAndAnswerTheRest(withheld);
        OnRequest(withheld, [this]() { m_connector.reset(); });
        QCOMPARE(m_connector->GetPictureEntries(7).size(), 0);
        QCOMPARE(m_connector, nullptr);
    }

    void QuittingEndsTheWait_data()
    {
        ConnectorMayBeDeletedDuringTheWait_data();
    }
    void QuittingEndsTheWait()
    {
        QFETCH(QString, withheld);
        WithholdAndAnswerTheRest(withheld);
        QVERIFY(QuittingEnds(withheld, [this]() { m_connector->GetPictureEntries(7); }));
    }

private:
    void WithholdAndAnswerTheRest(const QString& withheld)
    {
        m_server->Withhold(withheld);
        m_server->AnswerJsonApi(u"/api/venue"_s, Fixture(u"pictures.json"_s));
        m_server->Answer(u"/files/"_s, c_bytes, "image/jpeg");
    }

    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(tst_PictureEntries)
#include "tst_PictureEntries.moc"

#include <data/ConnectorJsonRest.h>

#include <tests/support/Fixture.h>
#include <tests/support/MessageGuard.h>
#include <tests/support/ScriptedServer.h>
#include <tests/support/VdbMessages.h>

#include <QJsonArray>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace korvel::Data::VenueDatabase;
using namespace Qt::Literals::StringLiterals;
using korvel::Demo::Fault;
using korvel::Demo::NetworkFault;
using korvel::Test::Fixture;
using korvel::Test::FixtureObject;
using korvel::Test::JsonObject;
using korvel::Test::ScriptedServer;
using korvel::Test::VdbMessages;

using Script = std::function<void(ScriptedServer&)>;

Q_DECLARE_METATYPE(Script)

namespace {

constexpr const char* c_jsonApi = "application/vnd.api+json";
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

QJsonArray Included(const QByteArray& elements)
{
    return JsonObject(R"({"included": [)" + elements + "]}").value("included"_L1).toArray();
}

QByteArray PictureElement(const QByteArray& fileId, const QByteArray& name)
{
    return R"({"type": "picture", "attributes": {"name": ")" + name
        + R"("}, "relationships": {"file": {"data": {"id": ")" + fileId + R"("}}}})";
}

QStringList Names(const QList<Picture>& pictures)
{
    QStringList names;
    for (const Picture& picture : pictures)
        names.append(picture.GetPictureName());
    return names;
}

} // namespace

class tst_PictureEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<ScriptedServer>();
        m_host = m_server->Server().Host();
    }
    void init()
    {
        korvel::Test::FailOnUnexpectedWarnings();
        m_messages = std::make_unique<VdbMessages>();
        m_server->Reset();
        m_connector = std::make_unique<ConnectorJsonRest>(nullptr);
    }
    void cleanup()
    {
        m_connector.reset();
        // Tests that expect messages take them.
        QCOMPARE(m_messages->Take(), QStringList());
        m_messages.reset();
    }
    void cleanupTestCase()
    {
        m_server.reset();
    }

    // The "included" array.

    void OneEntryPerFileInTheirOrder()
    {
        RecordingConnector connector;
        const QJsonArray included = FixtureObject(u"pictures.json"_s).value("included"_L1).toArray();
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(included, 7);
        QCOMPARE(Names(pictures), QStringList({u"From the stage"_s, u"Isometric"_s}));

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
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("ids");
        const QByteArray fileA = R"({"type": "file", "id": "a"})";
        const QByteArray fileB = R"({"type": "file", "id": "b"})";
        const auto row
            = [](const char* name, const QByteArrayList& elements, const QStringList& names,
                 const QList<qint64>& ids) { QTest::newRow(name) << elements.join(',') << names << ids; };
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
        QFETCH(QList<qint64>, ids);
        RecordingConnector connector;
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(Included(elements), 7);
        QCOMPARE(Names(pictures), names);
        QList<qint64> foundIds;
        for (const Picture& picture : pictures)
            foundIds.append(picture.GetId());
        QCOMPARE(foundIds, ids);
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
        QTest::addColumn<QByteArray>("links");
        QTest::addColumn<QString>("url");
        const QString fallback = ScriptedServer::Url(u"/f.jpg"_s);
        QTest::newRow("all: small") << QByteArray(
            R"({"small": {"href": "s"}, "medium": {"href": "m"}, "large": {"href": "l"}})")
                                    << u"s"_s;
        QTest::newRow("empty small: medium")
            << QByteArray(R"({"small": {"href": ""}, "medium": {"href": "m"}, "large": {"href": "l"}})")
            << u"m"_s;
        QTest::newRow("no small: medium")
            << QByteArray(R"({"medium": {"href": "m"}, "large": {"href": "l"}})") << u"m"_s;
        QTest::newRow("only large") << QByteArray(R"({"large": {"href": "l"}})") << u"l"_s;
        QTest::newRow("all empty: the picture itself")
            << QByteArray(R"({"small": {"href": ""}, "medium": {"href": ""}, "large": {"href": ""}})")
            << fallback;
        QTest::newRow("no links: the picture itself") << QByteArray("null") << fallback;
        QTest::newRow("links of other kinds: the picture itself")
            << QByteArray(R"({"self": {"href": "x"}, "Small": {"href": "x"}})") << fallback;
    }
    void RenditionThatIsDownloaded()
    {
        QFETCH(QByteArray, links);
        QFETCH(QString, url);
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
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("path") << u"/files/a.jpg"_s << ScriptedServer::Url(u"/files/a.jpg"_s);
        QTest::newRow("empty") << QString() << ScriptedServer::Url(QString());
        QTest::newRow("blank and accent")
            << u"/gro\u00df a.jpg"_s << ScriptedServer::Url(u"/gro\u00df a.jpg"_s);
        QTest::newRow("question mark and hash") << u"/a?b#c"_s << ScriptedServer::Url(u"/a%3Fb%23c"_s);
        QTest::newRow("triplet") << u"/a%2Fb"_s << ScriptedServer::Url(u"/a%2Fb"_s);
        QTest::newRow("host in the path")
            << u"//evil.example/a.jpg"_s << ScriptedServer::Url(u"//evil.example/a.jpg"_s);
        // A path that does not start with a slash makes no URL together with a host.
        QTest::newRow("relative") << u"a.jpg"_s << QString();
        QTest::newRow("whole URL") << u"https://evil.example/a.jpg"_s << QString();
        QTest::newRow("port and user in the path") << u":8080@evil.example/a.jpg"_s << QString();
    }
    void PictureUrlIsOnTheFixedHost()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        RecordingConnector connector;
        connector.SetServerAddress(u"other.example"_s);
        const QJsonArray included{QJsonObject{
            {u"type"_s, u"file"_s}, {u"id"_s, u"a"_s}, {u"attributes"_s, QJsonObject{{u"url"_s, path}}}}};
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(included, 7);
        QCOMPARE(pictures.first().GetPictureUrl(), url);
        QCOMPARE(connector.urls, QStringList{url});
    }

    void FailedDownloadLeavesItsEntryWithoutBytes()
    {
        RecordingConnector connector;
        connector.onDownload = [&connector](const QString&) {
            return connector.urls.size() == 2 ? QByteArray() : QByteArray("bytes");
        };
        const QList<Picture> pictures = connector.ProcessPictureEntriesReply(
            Included(R"({"type": "file"}, {"type": "file"}, {"type": "file"})"), 7);
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(pictures.at(0).GetPictureDataSmall(), QByteArray("bytes"));
        QCOMPARE(pictures.at(1).GetPictureDataSmall(), QByteArray());
        QCOMPARE(pictures.at(2).GetPictureDataSmall(), QByteArray("bytes"));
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
        QTest::addColumn<qint64>("venueId");
        QTest::newRow("ordinary") << 4711LL;
        QTest::newRow("zero") << 0LL;
        QTest::newRow("none") << -1LL;
        QTest::newRow("64 bits") << std::numeric_limits<qint64>::max();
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
        QCOMPARE(Names(pictures), QStringList({u"From the stage"_s, u"Isometric"_s}));
        QCOMPARE(pictures.at(0).GetPictureDataSmall(), QByteArray("second"));
        QCOMPARE(pictures.at(1).GetPictureDataSmall(), c_bytes);
        QCOMPARE(m_server->Targets().mid(1),
                 QStringList({u"/files/second-medium.jpg"_s, u"/files/first-small.jpg"_s}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_connector->findChildren<QNetworkReply*>().size(), 0);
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

    void FailedQueryIsEmptyAndLoggedOnce_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("message");
        const QString path = u"/api/venue"_s;
        const QByteArray reply = R"({"included": [{"type": "file"}]})";
        const auto answer
            = [path](const QByteArray& body, const QByteArray& type = c_jsonApi, int status = 200) {
                  return Script([=](ScriptedServer& server) { server.Answer(path, body, type, status); });
              };
        const auto fault = [reply](const Fault& fault) {
            return Script([=](ScriptedServer& server) {
                server.AddFault(Fault(fault).WithBody(reply + QByteArray(20'000, ' ')));
            });
        };
        const auto network = [](NetworkFault::Kind kind) {
            return Script([=](ScriptedServer& server) {
                NetworkFault fault;
                fault.kind = kind;
                server.AddFault(fault);
            });
        };
        QTest::newRow("media type with a charset")
            << answer(reply, "application/vnd.api+json; charset=utf-8")
            << u"HTTP status 200 - the reply is not JSON:API but \"application/vnd\\.api\\+json; charset=utf-8\""_s;
        QTest::newRow("media type in capitals") << answer(reply, "Application/vnd.api+json")
                                                << u"HTTP status 200 - the reply is not JSON:API .+"_s;
        QTest::newRow("plain JSON") << answer(reply, "application/json")
                                    << u"HTTP status 200 - the reply is not JSON:API .+"_s;
        QTest::newRow("no media type") << fault(Fault::On(path).WithoutMediaType())
                                       << u"HTTP status 200 - the reply is not JSON:API but \"\""_s;
        QTest::newRow("not JSON") << answer("<html>") << u"HTTP status 200 - the reply is no JSON object"_s;
        QTest::newRow("empty body") << answer({}) << u"HTTP status 200 - the reply is no JSON object"_s;
        QTest::newRow("JSON array") << answer("[" + reply + "]")
                                    << u"HTTP status 200 - the reply is no JSON object"_s;
        QTest::newRow("error page in HTML")
            << answer("<html>", "text/html", 500) << u"HTTP status 500 - .+"_s;
        QTest::newRow("not found with the right media type")
            << answer(reply, c_jsonApi, 404) << u"HTTP status 404 - .+"_s;
        QTest::newRow("server error with the right media type")
            << answer(reply, c_jsonApi, 503) << u"HTTP status 503 - .+"_s;
        QTest::newRow("cut in the body")
            << fault(Fault::On(path).WithCutAfter(10'000)) << u"HTTP status 200 - .+"_s;
        QTest::newRow("reset in the body")
            << fault(Fault::On(path).WithResetAfter(10'000)) << u"HTTP status 200 - .+"_s;
        QTest::newRow("broken gzip") << fault(Fault::On(path).WithBrokenGzip()) << u"HTTP status 200 - .+"_s;
        QTest::newRow("no TLS") << network(NetworkFault::Kind::GarbageInsteadOfTls)
                                << u"no HTTP status - .+"_s;
        QTest::newRow("server down") << Script([](ScriptedServer& server) { server.Server().Stop(); })
                                     << u"no HTTP status - .+"_s;
    }
    void FailedQueryIsEmptyAndLoggedOnce()
    {
        QFETCH(Script, script);
        QFETCH(QString, message);
        script(*m_server);
        QCOMPARE(m_connector->GetPictureEntries(7).size(), 0);
        VdbMessages::Verify({u"Picture query failed: "_s + m_host + u"/api/venue - "_s + message});
        QVERIFY(m_server->Log().RequestCount() <= 1);
    }

    void QueryWithoutPicturesIsNoFailure_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no included") << QByteArray(R"({"data": []})");
        QTest::newRow("empty included") << QByteArray(R"({"included": []})");
        QTest::newRow("included is an object") << QByteArray(R"({"included": {"type": "file"}})");
        QTest::newRow("included is null") << QByteArray(R"({"included": null})");
        QTest::newRow("empty document") << QByteArray("{}");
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
        QTest::addColumn<QByteArray>("mediaType");
        QTest::addColumn<bool>("accepted");
        for (const char* type :
             {"image/jpeg", "image/png", "image/webp", "imagex", "image", "image/svg+xml; charset=utf-8"})
            QTest::newRow(type) << QByteArray(type) << true;
        for (const char* type : {"Image/png", "IMAGE/PNG", "text/html", "application/octet-stream",
                                 "x-image/png", "application/vnd.api+json"})
            QTest::newRow(type) << QByteArray(type) << false;
        QTest::newRow("no header") << QByteArray() << false;
    }
    void MediaTypeDecides()
    {
        QFETCH(QByteArray, mediaType);
        QFETCH(bool, accepted);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_connector->findChildren<QNetworkReply*>().size(), 0);
    }

    void StatusDoesNotDecide_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString path = u"/a.jpg"_s;
        const auto image = [path](int status) {
            return Script([=](ScriptedServer& server) { server.Answer(path, c_bytes, "image/png", status); });
        };
        QTest::newRow("404 that is an image") << image(404) << c_bytes << u"HTTP status 404 - .+"_s;
        QTest::newRow("500 that is an image") << image(500) << c_bytes << u"HTTP status 500 - .+"_s;
        QTest::newRow("404 that is HTML")
            << Script([=](ScriptedServer& server) { server.Answer(path, "<html>", "text/html", 404); })
            << QByteArray() << u"HTTP status 404 - .+"_s;
        QTest::newRow("image that is cut") << Script([=](ScriptedServer& server) {
            server.AddFault(
                Fault::On(path).WithBody(c_bytes).WithMediaType("image/png").WithStatus(200).WithCutAfter(4));
        }) << c_bytes.left(4) << u"HTTP status 200 - .+"_s;
        QTest::newRow("server down") << Script([](ScriptedServer& server) { server.Server().Stop(); })
                                     << QByteArray() << u"no HTTP status - .+"_s;
    }
    void StatusDoesNotDecide()
    {
        QFETCH(Script, script);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        script(*m_server);
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.jpg"_s)), bytes);
        VdbMessages::Verify({u"Picture download failed: "_s + m_host + u"/a.jpg - "_s + message});
    }

    void EmptyImageIsNoFailure()
    {
        m_server->Answer(u"/a.jpg"_s, {}, "image/png");
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.jpg"_s)), QByteArray());
    }

    void OneFailedImageLeavesTheOthers()
    {
        m_server->AnswerJsonApi(u"/api/venue"_s, Fixture(u"pictures.json"_s));
        m_server->Answer(u"/files/second-medium.jpg"_s, "<html>", "text/html");
        m_server->Answer(u"/files/first-small.jpg"_s, c_bytes, "image/jpeg");
        const QList<Picture> pictures = m_connector->GetPictureEntries(7);
        QCOMPARE(Names(pictures), QStringList({u"From the stage"_s, u"Isometric"_s}));
        QCOMPARE(pictures.at(0).GetPictureDataSmall(), QByteArray());
        QCOMPARE(pictures.at(1).GetPictureDataSmall(), c_bytes);
        VdbMessages::Verify(
            {u"Picture download failed: .+/files/second-medium.jpg - HTTP status 200 - .+"_s});
    }

    void DataUrlIsReadAsItIs()
    {
        QCOMPARE(m_connector->GetPictureBinaryData(u"data:image/png;base64,aGVsbG8="_s), QByteArray("hello"));
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    void OtherSchemesFail_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged");
        QVERIFY(m_folder.isValid());
        const QString file = m_folder.filePath(u"local.svg"_s);
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write("<svg/>") > 0);
        QTest::newRow("file") << u"file://"_s + file << file;
        QTest::newRow("file in capitals") << u"FILE://"_s + file << file;
        QTest::newRow("file with a host") << u"file://localhost"_s + file << u"localhost"_s + file;
        QTest::newRow("path without scheme") << file << file;
#ifdef Q_OS_UNIX
        // A request that opened it would block for ever.
        const QString fifo = m_folder.filePath(u"fifo.png"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QTest::newRow("pipe") << u"file://"_s + fifo << fifo;
        QTest::newRow("device") << u"file:///dev/zero"_s << u"/dev/zero"_s;
#endif
        QTest::newRow("resource") << u"qrc:/qt-project.org/styles/commonstyle/images/up-32.png"_s
                                  << u"/qt-project.org/styles/commonstyle/images/up-32.png"_s;
        QTest::newRow("ftp") << u"ftp://venues.korvel.example/a.jpg"_s << u"venues.korvel.example/a.jpg"_s;
        QTest::newRow("script") << u"javascript:alert(1)"_s << u"alert(1)"_s;
        QTest::newRow("unknown") << u"x-unknown://host/a.jpg"_s << u"host/a.jpg"_s;
        QTest::newRow("relative") << u"files/a.jpg"_s << u"files/a.jpg"_s;
        QTest::newRow("host without scheme") << u"//host/a.jpg"_s << u"host/a.jpg"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void OtherSchemesFail()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        QCOMPARE(m_connector->GetPictureBinaryData(url), QByteArray());
        VdbMessages::Verify({u"Picture download failed: "_s + QRegularExpression::escape(logged)
                             + u" - no HTTP status - .+"_s});
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    void BrokenHostFails_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("none") << u"https:///a.jpg"_s;
        QTest::newRow("half a bracket") << u"https://[bad/a.jpg"_s;
        QTest::newRow("unknown") << u"https://nowhere.example/a.jpg"_s;
        QTest::newRow("port 0") << u"https://venues.korvel.example:0/a.jpg"_s;
    }
    void BrokenHostFails()
    {
        QFETCH(QString, url);
        QCOMPARE(m_connector->GetPictureBinaryData(url), QByteArray());
        VdbMessages::Verify({u"Picture download failed: .*/a.jpg - no HTTP status - .+"_s});
    }

    void RedirectToAFileFails()
    {
        QFile image(m_folder.filePath(u"redirected.png"_s));
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write("local") > 0);
        image.close();
        m_server->AddFault(
            Fault::On(u"/a.jpg"_s).WithRedirect("file://" + QFile::encodeName(image.fileName())));
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.jpg"_s)), QByteArray());
        VdbMessages::Verify({u"Picture download failed: .+/a.jpg - .+"_s});
    }

    void MessageKeepsSecretsAndStaysOneLine_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("redirect");
        const QString host = m_host;
        const QString secret = u"S3cret"_s;
        QTest::newRow("user and password") << u"https://user:S3cret@%1/a.jpg"_s.arg(host) << QByteArray();
        QTest::newRow("user alone") << u"https://S3cret@%1/a.jpg"_s.arg(host) << QByteArray();
        QTest::newRow("password with triplets")
            << u"https://user:S3cret%40%20%C3%A4@%1/a.jpg"_s.arg(host) << QByteArray();
        QTest::newRow("password with letters")
            << u"https://user:\u00e4S3cret\u00e4@%1/a.jpg"_s.arg(host) << QByteArray();
        QTest::newRow("query") << u"https://%1/a.jpg?token=S3cret"_s.arg(host) << QByteArray();
        QTest::newRow("fragment") << u"https://%1/a.jpg#S3cret"_s.arg(host) << QByteArray();
        QTest::newRow("user of a refused scheme") << u"ftp://user:S3cret@host/a.jpg"_s << QByteArray();
        QTest::newRow("user of a redirect")
            << u"https://%1/a.jpg"_s.arg(host)
            << QByteArray("https://user:S3cret@second.example/b.jpg?token=S3cret");
        QTest::newRow("line breaks in the path")
            << u"https://%1/a%0AForged:%0D%1B[2J%E2%80%A8.jpg"_s.arg(host) << QByteArray();
        QTest::newRow("line breaks in a media type") << u"data:text/html%0AForged,x"_s << QByteArray();
        QTest::newRow("long path") << u"https://%1/%2.jpg"_s.arg(host, QString(5000, u'a')) << QByteArray();
        QTest::newRow("long data") << u"data:text/html,"_s + QString(5000, u'a') << QByteArray();
    }
    void MessageKeepsSecretsAndStaysOneLine()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, redirect);
        if (!redirect.isEmpty())
            m_server->AddFault(Fault::On(u"/a.jpg"_s).WithRedirect(redirect));
        m_server->Answer(QString(), "<html>", "text/html", 404);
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
        QTest::addColumn<QString>("withheld");
        QTest::newRow("list query") << u"/api/venue"_s;
        QTest::newRow("first picture") << u"/files/second-medium.jpg"_s;
        QTest::newRow("second picture") << u"/files/first-small.jpg"_s;
    }
    void ConnectorMayBeDeletedDuringTheWait()
    {
        QFETCH(QString, withheld);
        WithholdAndAnswerTheRest(withheld);
        const QObject context;
        connect(&m_server->Log(), &korvel::Demo::RequestLog::RequestReceived, &context, [this, withheld]() {
            if (m_server->Log().RequestCount(withheld) > 0)
                m_connector.reset();
        });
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
        const QObject context;
        connect(&m_server->Log(), &korvel::Demo::RequestLog::RequestReceived, &context, [this, withheld]() {
            if (m_server->Log().RequestCount(withheld) > 0)
                QCoreApplication::quit();
        });
        bool hasReturned = false;
        QTimer::singleShot(0, &context, [&]() {
            m_connector->GetPictureEntries(7);
            hasReturned = true;
        });
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::exec();
        QVERIFY(hasReturned);
        QVERIFY(timer.elapsed() < 15'000);
    }

private:
    void WithholdAndAnswerTheRest(const QString& withheld)
    {
        m_server->Withhold(withheld);
        m_server->AnswerJsonApi(u"/api/venue"_s, Fixture(u"pictures.json"_s));
        m_server->Answer(u"/files/"_s, c_bytes, "image/jpeg");
    }

    QTemporaryDir m_folder;
    QString m_host;
    std::unique_ptr<ScriptedServer> m_server;
    std::unique_ptr<VdbMessages> m_messages;
    std::unique_ptr<ConnectorJsonRest> m_connector;
};

QTEST_GUILESS_MAIN(tst_PictureEntries)
#include "tst_PictureEntries.moc"

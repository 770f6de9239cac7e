#include <data/DownloadManager.h>

#include <tests/support/ConnectorTest.h>
#include <tests/support/Rows.h>

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;
using namespace korvel::Data::VenueDatabase;
using namespace korvel::Demo;
using namespace korvel::Test;

using Action = std::function<void(ConnectorJsonRest&)>;
using Script = std::function<void(ScriptedServer&)>;

namespace {

const QString c_host = u"https://venues\\.korvel\\.example"_s;
/// A thousand times "x".
const QByteArray c_gzip = QByteArray::fromHex("1f8b08000000000002ffaba81805a360140c770000e6c9413be8030000");

bool HasTracer(const QNetworkReply* reply)
{
    const QObjectList children = reply->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject* child) {
        return qstrcmp(child->metaObject()->className(), "korvel::Data::VenueDatabase::RequestTracer") == 0;
    });
}

} // namespace

/// The lines of the category "vdb.trace": two for each request, nothing when off, no secrets.
class tst_Trace : public ConnectorTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ConnectorTest::init();
        QLoggingCategory::setFilterRules(u"vdb.trace=true"_s);
    }
    void cleanup()
    {
        m_connector.reset();
        DeleteWhatIsDue();
        // The end of what went on is told as well.
        VdbMessages::Take();
        QLoggingCategory::setFilterRules({});
        ConnectorTest::cleanup();
    }

    // Off.

    void SilentUnlessAskedFor_data()
    {
        const Rows<QString> row("rules");
        row("no rule", {});
        row("rule for the failures only", u"vdb.debug=true"_s);
        row("switched off", u"vdb.trace=false"_s);
    }
    void SilentUnlessAskedFor()
    {
        QFETCH(QString, rules);
        QLoggingCategory::setFilterRules(rules);
        m_server->AnswerJsonApi(u"/api/venue"_s, "{}");
        m_server->Answer(u"/a.png"_s, "png", "image/png");
        QList<Venue> venues;
        QCOMPARE(m_connector->FindVenueEntries({}, venues), Ok);
        QCOMPARE(m_connector->GetPictureBinaryData(ScriptedServer::Url(u"/a.png"_s)), QByteArray("png"));
        Download(u"/a.png"_s);
        QNetworkReply* const reply = m_connector->SendGetJsonRequest(u"/api/venue"_s, {});
        QVERIFY(!HasTracer(reply));
        QVERIFY(m_connector->waitForFinished(reply, c_wait));
        VdbMessages::Verify({});
    }

    // On.

    void EachRequestHasTwoLines_data()
    {
        const Rows<QString, Action> row("what", "action");
        const auto search = [](const QList<std::pair<QString, QString>>& filters) {
            return [filters](ConnectorJsonRest& connector) {
                QList<Venue> venues;
                QCOMPARE(connector.FindVenueEntries(filters, venues), Ok);
            };
        };
        const QString request = u"Server request %1: "_s + c_host;
        const QString condition = u"filter\\[title\\]\\[condition\\]"_s;
        row("venue search", request + u"/api/venue\\?include=editor%2"_s, search({}));
        row("filtered search",
            request + u"/api/venue\\?"_s + condition + u"\\[path\\]=\\.\\.\\.&"_s + condition
                + u"\\[operator\\]=\\.\\.\\.&"_s + condition + u"\\[value\\]=\\.\\.\\.&include=editor%2"_s,
            search({{u"title"_s, u"typed"_s}}));
        row("picture query",
            request + u"/api/venue\\?include=from_the_auditorium.+&filter\\[entity_id\\]=7%2"_s,
            [](ConnectorJsonRest& connector) { connector.GetPictureEntries(7); });
        row("model-file query", request + u"/api/venue\\?include=tessra.file&filter\\[entity_id\\]=7%2"_s,
            [](ConnectorJsonRest& connector) { connector.GetTSFileEntries(7); });
        row("model file", request + u"/file%2"_s,
            [](ConnectorJsonRest& connector) { connector.GetBinaryData(u"/file"_s); });
        row("picture of the connector", u"Request %1: "_s + c_host + u"/a\\.png%2"_s,
            [](ConnectorJsonRest& connector) {
                connector.GetPictureBinaryData(ScriptedServer::Url(u"/a.png"_s));
            });
        row("picture of the download manager", u"Picture download %1: "_s + c_host + u"/a\\.png%2"_s,
            [](ConnectorJsonRest&) { Download(u"/a.png"_s); });
        row("request of a host", request + u"/file%2"_s, [](ConnectorJsonRest& connector) {
            QVERIFY(connector.waitForFinished(connector.SendGetJsonRequest(u"/file"_s, {}), c_wait));
        });
    }
    void EachRequestHasTwoLines()
    {
        const auto [what, action] = Fetch<QString, Action>();
        m_server->AnswerJsonApi(u"/api/venue"_s, "{\"data\": []}");
        m_server->Answer(u"/a.png"_s, "123456789012", "image/png");
        m_server->Answer(u"/file"_s, "123456789012", "application/octet-stream");
        action(*m_connector);
        VdbMessages::Verify(
            {u"debug: #\\d+ "_s + what.arg(u"sent"_s, QString()),
             u"debug: #\\d+ "_s
                 + what.arg(u"ended"_s, u" - HTTP status 200 - 12 bytes - \\d+ ms - no error"_s)});
        QCOMPARE(m_server->Targets().size(), 1);
    }

    void BothLinesCarryTheSameNumber()
    {
        m_server->Answer(u"/slow"_s, "slow", "image/png");
        m_server->AddFault(Fault::On(u"/fast"_s).WithStatus(200).WithBody("fast").WithMediaType("image/png"));
        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::PictureBinaryDataFinished);
        manager.RequestPictureBinaryData(QUrl(ScriptedServer::Url(u"/slow"_s)));
        manager.RequestPictureBinaryData(QUrl(ScriptedServer::Url(u"/fast"_s)));
        QTRY_COMPARE(finished.count(), 2);
        const QStringList lines = VdbMessages::Take();
        QCOMPARE(lines.size(), 4);
        for (const QString& path : {u"/slow"_s, u"/fast"_s}) {
            const QStringList pair = lines.filter(path);
            QCOMPARE(pair.size(), 2);
            QCOMPARE(Number(pair.at(0)), Number(pair.at(1)));
        }
        QVERIFY(Number(lines.filter(u"/slow"_s).first()) != Number(lines.filter(u"/fast"_s).first()));
    }

    void FailureIsTold_data()
    {
        const Rows<QString, Script> row("end", "script");
        const QString path = u"/file"_s;
        const auto answer = [path](const QByteArray& body, int status) {
            return [=](ScriptedServer& server) { server.Answer(path, body, "text/plain", status); };
        };
        const auto fails
            = [](const auto& fault) { return [fault](ScriptedServer& server) { server.AddFault(fault); }; };
        const QString nothing = u"no HTTP status - 0 bytes - \\d+ ms - "_s;
        row("404", u"HTTP status 404 - 4 bytes - \\d+ ms - ContentNotFoundError: .+"_s, answer("gone", 404));
        row("500", u"HTTP status 500 - 4 bytes - \\d+ ms - InternalServerError: .+"_s, answer("oops", 500));
        row("cut", u"HTTP status 200 - 3 bytes - \\d+ ms - RemoteHostClosedError: .+"_s,
            fails(Fault::On(path).WithStatus(200).WithBody("12345678").WithCutAfter(3)));
        row("reset", nothing + u"[A-Za-z]+Error: .+"_s, fails(Fault::On(path).WithReset()));
        row("refused by the proxy", nothing + u"Proxy[A-Za-z]+Error: .+"_s,
            fails(NetworkFault{.kind = NetworkFault::Kind::AnswerConnect, .value = 407, .host = {}}));
        row("server down", nothing + u"[A-Za-z]+Error: .+refused"_s,
            [](ScriptedServer& server) { server.Server().Stop(); });
        row("bad certificate", nothing + u"SslHandshakeFailedError: .+"_s,
            fails(NetworkFault{.kind = NetworkFault::Kind::BadCertificate,
                               .certificate = CertificateKind::Expired,
                               .host = {}}));
    }
    void FailureIsTold()
    {
        const auto [end, script] = Fetch<QString, Script>();
        // A connection kept from an earlier test would not meet the faults of new ones.
        QVERIFY(m_server->Server().DropConnections());
        script(*m_server);
        QNetworkReply* const reply = m_connector->SendGetJsonRequest(u"/file"_s, {});
        QVERIFY(m_connector->waitForFinished(reply, c_wait));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        VdbMessages::Verify({u"debug: #\\d+ Server request sent: "_s + c_host + u"/file"_s,
                             u"debug: #\\d+ Server request ended: "_s + c_host + u"/file - "_s + end});
    }

    void TimeoutIsTold()
    {
        m_server->Withhold(u"/file"_s);
        QVERIFY(!m_connector->waitForFinished(m_connector->SendGetJsonRequest(u"/file"_s, {}), 300));
        VdbMessages::Verify({u".+ sent: .+"_s,
                             u"debug: #\\d+ Server request ended: .+ - no HTTP status - 0 bytes - "
                             "[3-9]\\d\\d+ ms - OperationCanceledError: .+"_s});
    }

    void UnusableAnswerOfASearchIsTold_data()
    {
        const Rows<ResultStatus, QString, Fault> row("result", "why", "fault");
        const auto body = [](const QByteArray& bytes) {
            return Fault::On(u"/api/venue"_s).WithStatus(200).WithBody(bytes).WithMediaType(c_jsonApi);
        };
        const auto type
            = [body](const QByteArray& mediaType) { return body("{\"data\": []}").WithMediaType(mediaType); };
        row("web page", WrongContentType, u"the reply is not JSON:API but \"text/html\""_s,
            type("text/html"));
        row("charset", WrongContentType,
            u"the reply is not JSON:API but \"application/vnd\\.api\\+json; charset=utf-8\""_s,
            type("application/vnd.api+json; charset=utf-8"));
        row("no media type", WrongContentType, u"the reply is not JSON:API but \"\""_s,
            body("{}").WithoutMediaType());
        const QString noList = u"the reply is not a JSON object with a list \"data\""_s;
        row("no JSON", Ok, noList, body("<html>"));
        row("empty body", Ok, noList, body({}));
        row("JSON without data", Ok, noList, body("{\"errors\": []}"));
        row("data that is no list", Ok, noList, body("{\"data\": {}}"));
    }
    void UnusableAnswerOfASearchIsTold()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, why);
        m_server->AddFault(fault);
        QList<Venue> venues;
        QTEST(m_connector->FindVenueEntries({}, venues), "result");
        QStringList lines = VdbMessages::Take();
        QCOMPARE(lines.size(), 3);
        const QRegularExpression form(
            QRegularExpression::anchoredPattern(u"debug: #\\d+ Server request unusable: "_s + c_host
                                                + u"/api/venue\\?include=editor - "_s + why));
        QVERIFY2(form.match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
        QCOMPARE(Number(lines.at(2)), Number(lines.at(0)));
        // The critical messages are for what the user does not see.
        QLoggingCategory::setFilterRules({});
        m_connector->FindVenueEntries({}, venues);
        VdbMessages::Verify({});
    }

    void SearchThatFindsNothingIsNotUnusable()
    {
        const QByteArray body = "{\"data\": []}";
        m_server->AnswerJsonApi(u"/api/venue"_s, body);
        QList<Venue> venues;
        QCOMPARE(m_connector->FindVenueEntries({}, venues), Ok);
        VdbMessages::Verify(
            {u".+ sent: .+"_s, u".+ ended: .+ - %1 bytes - \\d+ ms - no error"_s.arg(body.size())});
    }

    void PathThatDoesNotFitTheHostStandsApart_data()
    {
        const Rows<QString, QString> row("path", "shown");
        row("relative", u"files/a"_s, u"files/a"_s);
        row("whole address", u"https://second.example/a"_s, u"https://second\\.example/a"_s);
        row("whole address with secrets", u"https://user:secret@second.example/a?itok=secret#secret"_s,
            u"https://second\\.example/a"_s);
        row("no address at all", u":8080@second.example/a"_s, u":8080@second\\.example/a"_s);
    }
    void PathThatDoesNotFitTheHostStandsApart()
    {
        const auto [path, shown] = Fetch<QString, QString>();
        m_connector->GetBinaryData(path);
        VdbMessages::Verify(
            {u"debug: #\\d+ Server request sent: "_s + c_host + u" \""_s + shown + u"\""_s,
             u"debug: #\\d+ Server request ended: "_s + c_host + u" \""_s + shown + u"\" - .+"_s,
             u"Model file download failed: venues\\.korvel\\.example \""_s + shown
                 + u"\" - no HTTP status - .+"_s});
    }

    void RefusedSchemeIsTold()
    {
        QNetworkReply* const reply = m_connector->SendGetUrlRequest(u"file:///etc/passwd"_s);
        QVERIFY(m_connector->waitForFinished(reply, c_wait));
        VdbMessages::Verify({u"debug: #\\d+ Request sent: file:///etc/passwd"_s,
                             u"debug: #\\d+ Request ended: file:///etc/passwd - no HTTP status - 0 bytes - "
                             "\\d+ ms - ProtocolUnknownError: .+"_s});
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    void DroppedRequestIsTold()
    {
        m_server->Withhold(u"/file"_s);
        m_connector->SendGetJsonRequest(u"/file"_s, {});
        QTRY_COMPARE(m_server->Log().RequestCount(), 1);
        m_connector.reset();
        VdbMessages::Verify(
            {u".+ sent: .+"_s, u"debug: #\\d+ Server request dropped: "_s + c_host + u"/file - \\d+ ms"_s});
    }

    void CompressedBodyCountsAsItIsRead()
    {
        m_server->AddFault(Fault::On(u"/file"_s)
                               .WithStatus(200)
                               .WithBody(c_gzip)
                               .WithMediaType("text/plain")
                               .WithHeader("Content-Encoding", "gzip"));
        QNetworkReply* const reply = m_connector->SendGetJsonRequest(u"/file"_s, {});
        QVERIFY(m_connector->waitForFinished(reply, c_wait));
        QCOMPARE(reply->readAll(), QByteArray(1000, 'x'));
        VdbMessages::Verify({u".+ sent: .+"_s, u".+ ended: .+ - 1000 bytes - \\d+ ms - no error"_s});
    }

    void SwitchedOffMeanwhileItFallsSilent()
    {
        m_server->Answer(u"/file"_s, "x", "text/plain");
        QNetworkReply* const reply = m_connector->SendGetJsonRequest(u"/file"_s, {});
        VdbMessages::Verify({u".+ sent: .+"_s});
        QLoggingCategory::setFilterRules({});
        QVERIFY(m_connector->waitForFinished(reply, c_wait));
        VdbMessages::Verify({});
    }

    // No secrets.

    void SecretsStayOut_data()
    {
        const Rows<QString, QString> row("url", "shown");
        row("user info", u"https://user:secret@venues.korvel.example/file"_s, c_host + u"/file"_s);
        row("query", u"https://venues.korvel.example/file?itok=secret&b=secret"_s,
            c_host + u"/file\\?itok=\\.\\.\\.&b=\\.\\.\\."_s);
        row("include of a foreign query", u"https://venues.korvel.example/file?include=secret"_s,
            c_host + u"/file\\?include=\\.\\.\\."_s);
        row("fragment", u"https://venues.korvel.example/file#secret"_s, c_host + u"/file"_s);
    }
    void SecretsStayOut()
    {
        const auto [url, shown] = Fetch<QString, QString>();
        // A failure, so that Qt's own text, which quotes the address, is among what is written.
        m_server->Answer(u"/file"_s, "gone", "text/plain", 404);
        QVERIFY(m_connector->waitForFinished(m_connector->SendGetUrlRequest(url), c_wait));
        const QStringList lines = VdbMessages::Take();
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QVERIFY2(!line.contains(u"secret"_s), qPrintable(line));
            QVERIFY2(line.contains(QRegularExpression(shown)), qPrintable(line));
        }
    }

    void SecretsOfARedirectStayOut()
    {
        m_server->AddFault(
            Fault::On(u"/file"_s).WithRedirect("https://user:secret@second.example/b?token=secret"));
        m_server->Answer(u"/b"_s, "gone", "text/plain", 404);
        QVERIFY(m_connector->waitForFinished(m_connector->SendGetJsonRequest(u"/file"_s, {}), c_wait));
        const QStringList lines = VdbMessages::Take();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(!lines.join(u' ').contains(u"secret"_s), qPrintable(lines.last()));
        QVERIFY2(lines.last().contains(u"/file -> https://second.example/b?token=... - HTTP status 404"_s),
                 qPrintable(lines.last()));
    }

    void ServerCannotForgeLines()
    {
        m_server->Answer(u"/file"_s, "x", "text/plain");
        const QString forged
            = u"https://venues.korvel.example/file\n#1 forged\x1b[31m\u2028?a\nb=c"_s + QString(2000, u'x');
        QVERIFY(m_connector->waitForFinished(m_connector->SendGetUrlRequest(forged), c_wait));
        const QStringList lines = VdbMessages::Take();
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QVERIFY(line.size() < 800);
            QVERIFY2(!line.contains(QRegularExpression(u"[\\x{0}-\\x{1f}\\x{2028}]"_s)), qPrintable(line));
        }
    }

    // Nothing else changes.

    void TracedReplyIsLikeAnyOther()
    {
        m_server->Answer(u"/file"_s, "12345678", "text/plain");
        QNetworkReply* const traced = m_connector->SendGetJsonRequest(u"/file"_s, {{u"a"_s, u"b"_s}});
        QVERIFY(HasTracer(traced));
        QLoggingCategory::setFilterRules({});
        QNetworkReply* const plain = m_connector->SendGetJsonRequest(u"/file"_s, {{u"a"_s, u"b"_s}});
        QCOMPARE(traced->parent(), plain->parent());
        QCOMPARE(traced->request(), plain->request());
        for (QNetworkReply* reply : {traced, plain}) {
            QVERIFY(m_connector->waitForFinished(reply, c_wait));
            QCOMPARE(reply->bytesAvailable(), 8);
            QCOMPARE(reply->readAll(), QByteArray("12345678"));
        }
        const auto requests = m_server->Log().Requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).target, requests.at(1).target);
        QCOMPARE(requests.at(0).headers, requests.at(1).headers);
    }

    void InstalledListNamesBothCategories()
    {
        QFile file(QStringLiteral(VDB_SOURCE_DIR) + u"/resources/vdb.categories"_s);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QMap<QString, QString> severities;
        const QRegularExpression form(
            u"^(\\S+) \\S.*\\S DEFAULT_SEVERITY \\[(DEBUG|INFO|WARNING|CRITICAL)\\] IDENTIFIER \\[\\w+\\]$"_s);
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(u'#'))
                continue;
            const QRegularExpressionMatch match = form.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            severities.insert(match.captured(1), match.captured(2));
        }
        const QMap<QString, QString> expected{{u"vdb"_s, u"DEBUG"_s}, {u"vdb.trace"_s, u"INFO"_s}};
        QCOMPARE(severities, expected);
    }

private:
    static constexpr int c_wait = 20000;

    static void Download(const QString& path)
    {
        DownloadManager manager;
        QSignalSpy finished(&manager, &DownloadManager::PictureBinaryDataFinished);
        manager.RequestPictureBinaryData(QUrl(ScriptedServer::Url(path)));
        QTRY_COMPARE(finished.count(), 1);
    }
    static QString Number(const QString& line)
    {
        return QRegularExpression(u"#(\\d+) "_s).match(line).captured(1);
    }
};

QTEST_GUILESS_MAIN(tst_Trace)
#include "tst_Trace.moc"

#include <data/ConnectorJsonRest.h>

#include <tests/support/Files.h>
#include <tests/support/GeneratedServer.h>
#include <tests/support/Rows.h>
#include <tests/support/StrictTest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace korvel::Demo;
using namespace korvel::Test;

using Script = std::function<void(VenueServer&)>;

namespace {

constexpr int c_steps = 9;
constexpr int c_wrongUsage = 64;
/// How long the program may take; far more than any run needs.
constexpr int c_patience = 60000;
const QByteArray c_jsonApi = "application/vnd.api+json";
const QByteArray c_picture = "\x89PNG small fixed bytes";

/// What one run of the program left behind.
struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;

    /// The line of the step \p number, from 1.
    QString Line(int number) const
    {
        const QRegularExpression form(u"^%1 .*$"_s.arg(number), QRegularExpression::MultilineOption);
        return form.match(output).captured();
    }
    bool IsOk(int number) const
    {
        return Line(number).contains(QRegularExpression(u"^\\d [a-zA-Z ]+ ok      \\S"_s));
    }
    bool HasFailed(int number) const
    {
        return Line(number).contains(QRegularExpression(u"^\\d [a-zA-Z ]+ FAILED  \\S"_s));
    }
    /// The line of the step \p number with the hint below it.
    QString Told(int number) const
    {
        const QString line = Line(number);
        const QString below = output.mid(output.indexOf(line) + line.size() + 1).section(u'\n', 0, 0);
        return below.startsWith(u"    hint: "_s) ? line + u'\n' + below : line;
    }
    bool WasNotTried(int number) const
    {
        return Line(number).endsWith(u" not tried"_s);
    }
};

/// The table of the failing steps, with the words that a support person needs and those that would mislead.
struct FailingRows
{
    const Rows<int, QStringList, QString, Script, QStringList, bool> rows{"step",   "words",     "misleading",
                                                                          "script", "arguments", "goesOn"};

    /// \p arguments are added to the usual ones or replace them. \p goesOn where the other steps are tried.
    void operator()(const char* name, int step, const QStringList& words, const QString& misleading,
                    const Script& script, const QStringList& arguments = {}, bool goesOn = false) const
    {
        rows(name, step, words, misleading, script, arguments, goesOn || step > 6);
    }
};

} // namespace

/// The program itself, run against a local server that is well or ill.
class tst_VdbProbe : public StrictTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // OpenSSL in this program, and so the server, may have keys that are too short for any client.
        qputenv("OPENSSL_CONF", VDB_SOURCE_DIR "/tests/fixtures/openssl-short-keys.cnf");
        QVERIFY(m_folder.isValid());
    }

    void init()
    {
        StrictTest::init();
        m_server
            = GeneratedServer({.venueCount = 3, .picturesPerVenue = 2, .modelFilesPerVenue = 1}, c_picture);
        WriteFile(CaFile(), m_server->CaPem());
    }
    void cleanup()
    {
        m_server.reset();
        StrictTest::cleanup();
    }

    // All is well.

    void AllIsWell()
    {
        const Run run = Probe();
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
        for (int step = 1; step <= c_steps; ++step)
            QVERIFY2(run.IsOk(step), qPrintable(run.Line(step)));
        QVERIFY(run.Line(3).contains(u"TLS 1.3"_s));
        QVERIFY(
            run.Line(3).contains(QRegularExpression(u"issuer \".+\", valid until \\d{4}-\\d\\d-\\d\\dT"_s)));
        QVERIFY(run.Line(4).contains(u"status 200"_s));
        QVERIFY(run.Line(6).endsWith(u" 3 venues"_s));
        QVERIFY(run.Line(7).contains(u"image/png, %1 bytes"_s.arg(c_picture.size())));
        QVERIFY(run.Line(8).contains(u"1000 bytes"_s));
        const QString title = m_server->Catalogue()->Venues().last().title;
        QVERIFY2(run.Line(9).contains(u"title \"%1\": "_s.arg(title)), qPrintable(run.Line(9)));
        QVERIFY(run.output.endsWith(u"All is well.\n"_s));
        QCOMPARE(run.errors, QString());
    }

    void AsksWhatTheModuleAsks()
    {
        m_server->SetCatalogue(
            CatalogueGenerator({.venueCount = 1, .picturesPerVenue = 1, .modelFilesPerVenue = 1})
                .Catalogue());
        QCOMPARE(Probe().exitCode, 0);
        const QStringList asked = Requests();

        m_server->Log().Clear();
        const auto network = m_server->InstallInApplication();
        korvel::Data::VenueDatabase::ConnectorJsonRest connector(nullptr);
        QList<korvel::Data::VenueDatabase::Venue> venues;
        connector.FindVenueEntries({}, venues);
        QCOMPARE(venues.size(), 1);
        const QString title = venues.first().GetComplexName();
        QCOMPARE(connector.GetPictureEntries(venues.first().GetId()).size(), 1);
        QCOMPARE(connector.GetTSFileEntries(venues.first().GetId()).size(), 1);
        connector.FindVenueEntries({{u"title"_s, title}}, venues);
        QCOMPARE(asked, Requests());
        QCOMPARE(asked.size(), 6);
    }

    void LooksForAVenueWithPicturesAndFiles()
    {
        // The module lists venues in the reverse order of the server's.
        CatalogueGenerator rich({.venueCount = 1, .picturesPerVenue = 1, .modelFilesPerVenue = 1});
        VenueCatalogue catalogue;
        catalogue.AddVenue(rich.Venue(0));
        const CatalogueGenerator poor({.venueCount = 9});
        for (qsizetype index = 1; index < 9; ++index)
            catalogue.AddVenue(poor.Venue(index));
        m_server->SetCatalogue(catalogue);
        const Run run = Probe();
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.Line(7).contains(u"1 at venue 1; "_s), qPrintable(run.Line(7)));
        QVERIFY2(run.Line(8).contains(u"1 at venue 1; "_s), qPrintable(run.Line(8)));
    }

    void NothingToLoadIsNoFailure()
    {
        m_server->SetCatalogue(CatalogueGenerator({.venueCount = 25}).Catalogue());
        const Run run = Probe();
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.Line(7).endsWith(u"the first 10 venues have no pictures: nothing to load"_s));
        QVERIFY(run.Line(8).endsWith(u"the first 10 venues have no model files: nothing to load"_s));
        QCOMPARE(m_server->Log().RequestCount(), 22);
    }

    void WorksWithoutProxy()
    {
        m_server->SetCatalogue(CatalogueGenerator({.venueCount = 1, .modelFilesPerVenue = 1}).Catalogue());
        const Run run = RunProgram({u"--host"_s, u"localhost:%1"_s.arg(m_server->HttpsPort()), u"--proxy"_s,
                                    u"none"_s, u"--ca"_s, CaFile()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY2(run.Line(1).contains(u"localhost is "_s), qPrintable(run.Line(1)));
        QVERIFY(run.output.contains(u", proxy none,"_s));
        QCOMPARE(m_server->Log().Connects().first().host, u"localhost"_s);
    }

    void SystemSettingsNameTheProxy()
    {
        QProcessEnvironment environment = Environment();
        const QString proxy = u"http://user:secret@127.0.0.1:%1"_s.arg(m_server->ProxyPort());
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            environment.insert(QString::fromLatin1(name), proxy);
        const Run run = RunProgram({u"--ca"_s, CaFile()}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QVERIFY(run.output.contains(u"(with a user name) (system settings)"_s));
        QVERIFY(!run.output.contains(u"secret"_s));
    }

    void FailingStep_data()
    {
        const FailingRows row;
        NetworkCauses(row);
        ProxyCauses(row);
        CertificateCauses(row);
        StatusCauses(row);
        AnswerCauses(row);
        DataCauses(row);
        LoadCauses(row);
        SearchCauses(row);
    }
    void FailingStep()
    {
        QFETCH(int, step);
        QFETCH(QStringList, words);
        QFETCH(QString, misleading);
        QFETCH(Script, script);
        QFETCH(QStringList, arguments);
        QFETCH(bool, goesOn);
        script(*m_server);
        arguments.replaceInStrings(u"PROXY"_s, Proxy());
        arguments.replaceInStrings(u"HTTPS"_s, u"127.0.0.1:%1"_s.arg(m_server->HttpsPort()));
        const Run run = Probe(arguments);
        QVERIFY2(run.exitCode == step, qPrintable(run.output + run.errors));
        for (int number = 1; number < step; ++number)
            QVERIFY2(run.IsOk(number), qPrintable(run.Line(number)));
        QVERIFY2(run.HasFailed(step), qPrintable(run.Line(step)));
        for (int number = step + 1; number <= c_steps; ++number)
            QVERIFY2(goesOn ? run.IsOk(number) : run.WasNotTried(number), qPrintable(run.Line(number)));
        const QString told = run.Told(step);
        QVERIFY2(told.contains(u"\n    hint: "_s), qPrintable(run.output));
        for (const QString& word : std::as_const(words))
            QVERIFY2(told.contains(word), qPrintable(told));
        QVERIFY2(misleading.isEmpty() || !told.contains(misleading), qPrintable(told));
        QVERIFY(run.output.endsWith(u"First failure: step %1.\n"_s.arg(step)));
        QCOMPARE(run.errors, QString());
    }

    void ExpiredCertificateIsToldWithItsOwnDate()
    {
        With(NetworkFault{.kind = NetworkFault::Kind::BadCertificate,
                          .certificate = CertificateKind::ExpiredIntermediate,
                          .host = {}})(*m_server);
        const QRegularExpression form(u" expired on (\\S+); issuer .+, valid until (\\S+)$"_s);
        const QString line = Probe().Line(3);
        const QRegularExpressionMatch match = form.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(QDateTime::fromString(match.captured(1), Qt::ISODate) < now);
        QVERIFY(QDateTime::fromString(match.captured(2), Qt::ISODate) > now);
    }

    void CertificateThatEndsSoonIsNoFailure()
    {
        // The local server's authority is one of two days.
        const Run run = Probe();
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.Told(3).endsWith(u"hint: The certificate expires soon."_s), qPrintable(run.Told(3)));
    }

    void AuthorityMustBeNamed()
    {
        const Run run = RunProgram({u"--proxy"_s, Proxy()});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.output.contains(u"--ca"_s), qPrintable(run.output));
    }

    void FirstOfTwoFailuresCounts()
    {
        m_server->AddFault(Fault::On(u"/files/"_s).WithStatus(404));
        const Run run = Probe();
        QCOMPARE(run.exitCode, 7);
        QVERIFY(run.HasFailed(7));
        QVERIFY(run.HasFailed(8));
    }

    // What it writes.

    void HeaderTellsVersions()
    {
        const Run run = Probe();
        const QStringList lines = run.output.split(u'\n');
        QVERIFY2(
            lines.at(0).contains(QRegularExpression(u"^vdbprobe \\d+\\.\\d+\\.\\d+, venue database module "
                                                    "\\d+\\.\\d+\\.\\d+$"_s)),
            qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).startsWith(u"Qt %1, TLS library OpenSSL "_s.arg(QLatin1String(qVersion()))),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).startsWith(QSysInfo::prettyProductName()));
        QCOMPARE(lines.at(3),
                 u"Server https://%1, proxy 127.0.0.1:%2, time-out 20 s"_s.arg(m_server->Host())
                     .arg(m_server->ProxyPort()));
    }

    void VerboseTellsCertificatesAndRequests()
    {
        const Run run = Probe({u"--verbose"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.contains(
            QRegularExpression(u"\n    certificate of \".+\", issued by \".+\", valid from "
                               ".+ until .+, SHA-256 [0-9a-f]{64}\n"_s)));
        QVERIFY(run.output.contains(
            QRegularExpression(u"\n    vdb.trace: #1 Request ended: "
                               u"https://venues\\.korvel\\.example/api/venue\\?include=\\.\\.\\. - "
                               "HTTP status 200 - \\d+ bytes - \\d+ ms - no error\n"_s)));
        QCOMPARE(run.errors, QString());
        QVERIFY(!Probe().output.contains(u"vdb.trace"_s));
    }

    void SecretsStayOut_data()
    {
        const Rows<int> row("status");
        row("all well", 200);
        row("picture missing", 404);
    }
    void SecretsStayOut()
    {
        QFETCH(int, status);
        const QByteArray list = R"({"included": [{"type": "file", "id": "a", "attributes": {"url": "/x.png"},
            "links": {"small": {"href": "https://me:secret@)"
            + m_server->Host().toLatin1() + R"(/x\u001b[31m.png?itok=secret#secret"}}}]})";
        m_server->AddFault(Fault::On(u"from_the_auditorium"_s).WithBody(list));
        m_server->AddFault(Fault::On(u"itok=secret"_s)
                               .WithStatus(status)
                               .WithBody("png")
                               .WithMediaType("image/png")
                               .WithHeader("Set-Cookie", "session=secret"));
        const Run run = Probe({u"--verbose"_s, u"--proxy"_s, u"user:secret@"_s + Proxy()});
        QVERIFY2(run.exitCode == (status == 200 ? 0 : 7), qPrintable(run.output));
        QCOMPARE(m_server->Log().RequestCount(u"itok=secret"_s), 1);
        QVERIFY2(!run.output.contains(u"secret"_s), qPrintable(run.output));
        QVERIFY(!run.output.contains(QChar(0x1b)));
        QVERIFY(!run.output.contains(u"user:"_s));
    }

    // The command line.

    void WrongUsage_data()
    {
        const Rows<QStringList> row("arguments");
        row("unknown option", {u"--prox"_s});
        row("argument without option", {u"venues.korvel.example"_s});
        row("host with a path", {u"--host"_s, u"host/path"_s});
        row("empty host", {u"--host"_s, QString()});
        row("port that is none", {u"--host"_s, u"host:70000"_s});
        row("proxy without port", {u"--proxy"_s, u"127.0.0.1"_s});
        row("proxy with a path", {u"--proxy"_s, u"127.0.0.1:1/x"_s});
        row("missing authority", {u"--ca"_s, u"/no/such/file"_s});
        row("authority that is none", {u"--ca"_s, QStringLiteral(VDB_SOURCE_DIR) + u"/CMakeLists.txt"_s});
        row("time-out of 0", {u"--timeout"_s, u"0"_s});
        row("time-out in words", {u"--timeout"_s, u"long"_s});
        row("endless time-out", {u"--timeout"_s, u"inf"_s});
    }
    void WrongUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunProgram(arguments);
        QCOMPARE(run.exitCode, c_wrongUsage);
        QCOMPARE(run.output, QString());
        QVERIFY2(run.errors.startsWith(u"vdbprobe: "_s), qPrintable(run.errors));
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    void HelpListsExitCodesAndVersionIsTold()
    {
        const Run help = RunProgram({u"--help"_s});
        QCOMPARE(help.exitCode, 0);
        for (const QString& text : {u"--host"_s, u"--proxy"_s, u"--ca"_s, u"--timeout"_s, u"--verbose"_s,
                                    u"8 model files"_s, u"64: "_s})
            QVERIFY2(help.output.contains(text), qPrintable(text));
        const Run version = RunProgram({u"--version"_s});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.output.contains(QRegularExpression(u"^vdbprobe \\d+\\.\\d+\\.\\d+\n$"_s)));
    }

private:
    static inline const Script c_nothing = [](VenueServer&) { };

    static Script With(const Fault& fault)
    {
        return [fault](VenueServer& server) { server.AddFault(fault); };
    }
    static Script With(const NetworkFault& fault)
    {
        return [fault](VenueServer& server) { server.AddFault(fault); };
    }
    static Fault OnVenues()
    {
        return Fault::On(u"include=editor"_s);
    }
    /// The answer to every query for venues: a document with \p body.
    static Fault OnVenuesSay(const QByteArray& body)
    {
        return Fault::On(u"/api/venue"_s).WithStatus(200).WithBody(body).WithMediaType(c_jsonApi);
    }
    /// A document of two venues with title, id and the attributes \p attributes.
    static QByteArray TwoVenues(const QByteArray& attributes, const QByteArray& rest = {})
    {
        const QByteArray venue
            = R"({"type": "venue", "attributes": {"title": "Hall", "entity_id": 7, )" + attributes + "}}";
        return "{\"data\": [" + venue + ", " + venue + "]" + rest + "}";
    }

    static void NetworkCauses(const FailingRows& row)
    {
        // A name longer than the name service knows any: nothing is asked on the network.
        row("unknown host", 1, {u"aaa...: "_s, u"Is the name right"_s}, {}, c_nothing,
            {u"--proxy"_s, u"none"_s, u"--host"_s, (QString(60, u'a') + u'.').repeated(5) + u"example"_s});
        row("proxy down", 1, {u"proxy 127.0.0.1:"_s, u": Connection refused"_s}, {},
            [](VenueServer& server) { server.Stop(); });
        row("host that the proxy does not know", 2, {u"elsewhere.example:443: "_s}, {}, c_nothing,
            {u"--host"_s, u"elsewhere.example"_s});
        row("server down", 2, {u"localhost:1: Connection refused"_s}, {}, c_nothing,
            {u"--proxy"_s, u"none"_s, u"--host"_s, u"localhost:1"_s});
        row("no TLS", 3, {u"; the server showed no certificate"_s}, {},
            With(NetworkFault{.kind = NetworkFault::Kind::GarbageInsteadOfTls, .host = {}}));
    }
    static void ProxyCauses(const FailingRows& row)
    {
        const auto answer = [](int status) {
            return With(NetworkFault{.kind = NetworkFault::Kind::AnswerConnect, .value = status, .host = {}});
        };
        row("proxy password missing", 2, {u"none was given"_s, u"Basic realm=\"venues\""_s}, {}, answer(407));
        row("proxy password wrong", 2, {u"does not accept this user name and password"_s, u"407"_s},
            u"none was given"_s, answer(407), {u"--proxy"_s, u"user:secret@PROXY"_s});
        row("proxy password wrong, user of a domain", 2, {u"DOMAIN\\user"_s, u"does not accept"_s}, {},
            answer(407), {u"--proxy"_s, u"firm\\user:p%40ss@PROXY"_s});
        row("proxy forbids", 2,
            {u"the proxy answers \"403 Not This Time\""_s, u"must allow venues.korvel.example:443"_s}, {},
            answer(403));
        row("proxy cannot reach the server", 2,
            {u"the proxy answers \"502 Not This Time\""_s, u"does not reach the server"_s}, {}, answer(502));
        row("proxy overloaded", 2,
            {u"the proxy answers \"503 Not This Time\""_s, u"does not reach the server"_s}, {}, answer(503));
        row("proxy waits in vain", 2,
            {u"the proxy answers \"504 Not This Time\""_s, u"waited for the server in vain"_s}, {},
            answer(504));
        row("another word of the proxy's", 2,
            {u"the proxy answers \"418 Not This Time\""_s, u"not the server's"_s}, {}, answer(418));
        row("web server as proxy", 2,
            {u"the proxy answers \"405 Not This Time\""_s, u"This is not a proxy for https"_s}, {},
            answer(405));
        row("mail server as proxy", 2,
            {u"does not speak HTTP: \"220 mail.example ESMTP"_s, u"This is not a proxy for https"_s}, {},
            With(NetworkFault{.kind = NetworkFault::Kind::NoProxy, .host = {}}));
        row("proxy hangs up", 2, {u"closes the connection without an answer"_s}, {},
            With(NetworkFault{.kind = NetworkFault::Kind::RefuseConnection, .host = {}}));
        row("proxy that never answers", 2, {u"does not answer"_s}, {},
            With(NetworkFault{.kind = NetworkFault::Kind::NeverAnswer, .host = {}}),
            {u"--timeout"_s, u"1"_s});
        row("TLS server as proxy", 2,
            {u"closes the connection without an answer"_s, u"port of an HTTP proxy"_s}, {}, c_nothing,
            {u"--proxy"_s, u"HTTPS"_s});
    }
    static void CertificateCauses(const FailingRows& row)
    {
        const auto shows = [](CertificateKind kind) {
            return With(
                NetworkFault{.kind = NetworkFault::Kind::BadCertificate, .certificate = kind, .host = {}});
        };
        const QString issuer = u"; issuer \""_s;
        const QString validity = u"\", valid until 2"_s;
        row("expired certificate", 3, {u"expired"_s, issuer, validity}, {}, shows(CertificateKind::Expired));
        row("self-signed certificate", 3, {u"self-signed"_s, issuer, validity}, {},
            shows(CertificateKind::SelfSigned));
        row("certificate of an unknown authority", 3, {issuer, validity}, {},
            shows(CertificateKind::UnknownAuthority));
        row("certificate of another host", 3,
            {u"host name"_s, issuer, validity,
             u"is for somebody-else.example, not for the host name venues.korvel.example"_s},
            {}, shows(CertificateKind::WrongHost));
        row("missing intermediate certificate", 3,
            {u"the issuer \"Intermediate venue server authority\" is not trusted here"_s,
             u"sends its own certificate alone"_s, u"whoever runs the server must add it"_s},
            {}, shows(CertificateKind::MissingIntermediate));
        row("expired intermediate certificate", 3,
            {u"the certificate of \"Intermediate venue server authority\" expired on 2"_s}, {},
            shows(CertificateKind::ExpiredIntermediate));
        row("key too short", 3, {u"its key is too short: RSA key of 1024 bits"_s, u"at least 2048 bits"_s},
            u"Unknown error"_s, shows(CertificateKind::ShortKey));
        row("old TLS", 3, {u"older than 1.2"_s}, u"does not speak TLS"_s, shows(CertificateKind::OldTls));
        row("client certificate demanded", 4, {u"demands a client certificate"_s}, u"virus"_s,
            shows(CertificateKind::ClientDemanded));
        row("client certificate demanded in TLS 1.2", 3, {u"demands a client certificate"_s},
            u"does not speak TLS"_s, shows(CertificateKind::ClientDemandedTls12));
    }
    static void StatusCauses(const FailingRows& row)
    {
        const auto status = [](int number) { return OnVenues().WithStatus(number); };
        row("status 500", 4, {u"HTTP status 500, "_s}, {}, With(status(500)));
        row("status 404", 4, {u"HTTP status 404, "_s}, {}, With(status(404)));
        row("status 403", 4, {u"HTTP status 403, "_s}, {}, With(status(403)));
        row("status 400", 4, {u"HTTP status 400"_s, u"does not understand the module's query"_s}, {},
            With(status(400)));
        row("status 406", 4, {u"HTTP status 406"_s, u"no \"Accept\" header"_s}, {}, With(status(406)));
        row("status 414", 4,
            {u"HTTP status 414"_s, u"address is too long"_s,
             u" %1 characters"_s.arg(u"https://venues.korvel.example/api/venue?include=editor"_s.size())},
            {}, With(status(414)));
        row("status 429", 4, {u"HTTP status 429"_s, u"Too many requests"_s, u"Retry-After: 120"_s},
            u"in trouble"_s, With(status(429).WithHeader("Retry-After", "120")));
        row("status 204", 4, {u"HTTP status 204"_s, u"no body"_s, u"nothing to say"_s}, {},
            With(status(204).WithBody({}).WithoutMediaType()));
        row("status 304", 4, {u"HTTP status 304"_s, u"Not modified"_s, u"cache"_s}, {},
            With(status(304).WithBody({}).WithoutMediaType()));
        row("redirect to http", 4,
            {u"http://venues.korvel.example/login, redirected from https://venues.korvel.example/api/venue"_s,
             u"not encrypted"_s},
            u"virus"_s, With(OnVenues().WithRedirect("http://venues.korvel.example/login?secret=1")));
        row("redirect to a file", 4, {u"redirect to file:///etc/hosts"_s, u"does not go"_s}, u"virus"_s,
            With(OnVenues().WithRedirect("file:///etc/hosts")));
        row("redirect in a circle", 4, {u"without an end"_s}, u"virus"_s,
            With(OnVenues().WithRedirect("https://venues.korvel.example/api/venue?include=editor")));
        row("redirect to a host that is down", 4,
            {u"https://nowhere.example/, redirected from https://venues.korvel.example/api/venue"_s,
             u"does not lead to nowhere.example"_s},
            u"virus"_s, With(OnVenues().WithRedirect("https://nowhere.example/")));
    }
    static void AnswerCauses(const FailingRows& row)
    {
        row("reset", 4, {u"no HTTP status, "_s}, {}, With(OnVenues().WithReset()));
        row("cut body", 4, {u"HTTP status 200, "_s}, {}, With(OnVenues().WithCutAfter(50)));
        row("no answer", 4, {u"no answer from "_s, u" within 1 s"_s}, {}, With(OnVenues().WithoutAnswer()),
            {u"--timeout"_s, u"1"_s});
        row("media type with charset", 5, {u"\"application/vnd.api+json; charset=utf-8\" instead of "_s}, {},
            With(OnVenues().WithMediaType("application/vnd.api+json; charset=utf-8")));
        row("web page", 5, {u"\"text/html\" instead of "_s}, {}, With(OnVenues().WithMediaType("text/html")));
        row("no media type", 5, {u"no media type instead of "_s}, {}, With(OnVenues().WithoutMediaType()));
        row("no JSON", 6, {u"the body is not a JSON object: "_s}, {}, With(OnVenues().WithBody("[1")));
        row("header without body", 4,
            {u"HTTP status 200, but the body did not come within 1 s: 0 bytes"_s, u"holds the body back"_s},
            u"no answer"_s, With(OnVenues().WithSilenceAfterHeader()), {u"--timeout"_s, u"1"_s});
        row("half a body", 4, {u"but the body did not come within 1 s: 100 bytes"_s}, u"no answer"_s,
            With(OnVenues().WithDrip(100, 60000)), {u"--timeout"_s, u"1"_s});
        const QByteArray errors
            = R"({"errors": [{"status": "400", "title": "Bad Request", "detail": "No such include."}]})";
        row("errors with a status", 4, {u"HTTP status 400"_s, u"Bad Request: No such include."_s}, {},
            With(OnVenues().WithStatus(400).WithBody(errors).WithMediaType(c_jsonApi)));
        row("errors without a status", 6, {u"errors instead of venues: Bad Request: No such include."_s},
            u"knows no venue"_s, With(OnVenuesSay(errors)));
        row("errors of the picture list", 7, {u"Bad Request: No such include."_s}, u"nothing to load"_s,
            With(Fault::On(u"from_the_auditorium"_s).WithStatus(200).WithBody(errors)));
        row("page of a network", 5, {u"Hotel Sign-in"_s, u"A web page answers"_s}, {},
            With(OnVenues()
                     .WithStatus(200)
                     .WithMediaType("text/html")
                     .WithBody("<html><head><TITLE>Hotel\n Sign-in</TITLE></head></html>")));
    }
    static void DataCauses(const FailingRows& row)
    {
        row("no venues", 6, {u"the server knows no venue"_s}, {},
            [](VenueServer& server) { server.SetCatalogue({}); });
        row("ids as texts", 6,
            {u"\"entity_id\" of 2 of 2 venues cannot be used, for example \"7\""_s, u"whole number"_s}, {},
            With(OnVenuesSay(TwoVenues("\"entity_id\": \"7\""))));
        row("ids missing", 6, {u"\"entity_id\" of 2 of 2 venues cannot be used, for example missing"_s}, {},
            With(OnVenuesSay(
                R"({"data": [{"attributes": {"title": "a"}}, {"attributes": {"title": "b"}}]})")));
        row("ids too large", 6, {u"for example 4294967296"_s}, {},
            With(OnVenuesSay(TwoVenues("\"entity_id\": 4294967296"))));
        // Where only a field is wrong the probe goes on.
        const auto goingOn = [&row](const char* name, const QStringList& words, const QByteArray& attributes,
                                    const QByteArray& rest = {}) {
            row(name, 6, words, {}, With(OnVenuesSay(TwoVenues(attributes, rest))), {}, true);
        };
        goingOn("dates with Z",
                {u"\"changed\" of 2 of 2 venues cannot be used, for example \"2024-03-01T10:20:30Z\""_s,
                 u"2026-01-31T10:20:30+00:00"_s},
                "\"changed\": \"2024-03-01T10:20:30Z\"");
        goingOn("dates with milliseconds", {u"for example \"2024-03-01T10:20:30.000+00:00\""_s},
                "\"changed\": \"2024-03-01T10:20:30.000+00:00\"");
        goingOn("day with a time", {u"\"created\" of 2 of 2 venues"_s, u"2024-03-01T00:00:00"_s},
                "\"created\": \"2024-03-01T00:00:00\"");
        goingOn("users in plural", {u"\"users\" instead of \"user\""_s, u"no editor"_s},
                "\"created\": \"2024-03-01\"", ", \"included\": [{\"type\": \"users\", \"id\": \"1\"}]");
        goingOn("next page", {u"2 venues, but there is a next page"_s, u"reads one answer only"_s},
                "\"created\": \"2024-03-01\"", ", \"links\": {\"next\": {\"href\": \"https://a/?page=2\"}}");
        row("picture on a host that the proxy refuses", 7, {u"does not lead to pictures.example"_s},
            u"virus"_s,
            With(Fault::On(u"from_the_auditorium"_s)
                     .WithStatus(200)
                     .WithBody(R"({"included": [{"type": "file", "id": "1", "links": {"small":
                         {"href": "https://pictures.example/a.png"}}}]})")));
        const QByteArray plural
            = R"({"data": [], "included": [{"type": "pictures"}, {"type": "files", "id": "1"}]})";
        row("pictures in plural", 7,
            {u"\"pictures\" instead of \"picture\""_s, u"\"files\" instead of \"file\""_s},
            u"nothing to load"_s, With(Fault::On(u"from_the_auditorium"_s).WithStatus(200).WithBody(plural)));
        row("model files in plural", 8, {u"\"tessras\" instead of \"tessra\""_s}, u"nothing to load"_s,
            With(Fault::On(u"tessra.file"_s)
                     .WithStatus(200)
                     .WithBody(R"({"included": [{"type": "tessras"}, {"type": "file", "id": "1"}]})")));
    }
    static void LoadCauses(const FailingRows& row)
    {
        const auto onPictures = [] { return Fault::On(u"from_the_auditorium"_s); };
        const auto onPicture = [] { return Fault::On(u"/files/pictures"_s); };
        const auto onModel = [] { return Fault::On(u"/files/models"_s); };
        row("list of pictures fails", 7, {u"list of pictures: HTTP status 500, "_s}, {},
            With(onPictures().WithStatus(500)));
        row("list of pictures of another type", 7, {u"list of pictures: the media type is \"text/html\""_s},
            {}, With(onPictures().WithMediaType("text/html")));
        row("list of pictures is no JSON", 7, {u"list of pictures: the body is not a JSON object"_s}, {},
            With(onPictures().WithBody("no")));
        row("picture missing", 7, {u"2 at venue "_s, u"; HTTP status 404, "_s}, {},
            With(onPicture().WithStatus(404)));
        row("picture is a web page", 7, {u" is not an image but \"text/html\""_s}, {},
            With(onPicture().WithMediaType("text/html")));
        row("picture is empty", 7, {u" is empty"_s}, {}, With(onPicture().WithBody({})));
        row("list of model files fails", 8, {u"list of model files: HTTP status 503, "_s}, {},
            With(Fault::On(u"tessra.file"_s).WithStatus(503)));
        row("model file missing", 8, {u"1 at venue "_s, u"; HTTP status 404, "_s}, {},
            With(onModel().WithStatus(404)));
        row("model file is empty", 8, {u" is empty"_s}, {}, With(onModel().WithBody({})));
        row("model file never comes", 8, {u"no answer from "_s, u" within 1 s"_s}, {},
            With(onModel().WithoutAnswer()), {u"--timeout"_s, u"1"_s});
    }
    static void SearchCauses(const FailingRows& row)
    {
        const Fault filter = Fault::On(u"filter[title]"_s);
        const auto says = [filter](const QByteArray& body) {
            return Fault(filter).WithStatus(200).WithBody(body).WithMediaType(c_jsonApi);
        };
        row("filter refused", 9,
            {u"title \""_s, u"HTTP status 400"_s, u"The server was told to fail here."_s}, {},
            With(Fault(filter).WithStatus(400)));
        row("filter ignored", 9, {u"3 venues, 2 of them without it"_s, u"ignores \"filter\""_s}, {},
            [says](VenueServer& server) { server.AddFault(says(Titles(*server.Catalogue()))); });
        row("nothing found", 9, {u"0 venues, none of that title"_s, u"CONTAINS"_s}, {},
            With(says("{\"data\": []}")));
        row("errors instead of venues", 9, {u"errors instead of venues: Unknown filter"_s}, {},
            With(says("{\"errors\": [{\"title\": \"Unknown filter\"}]}")));
        row("plus read as a blank", 9, {u"\"A + B\""_s, u"reads \"+\" as a blank"_s}, u"CONTAINS"_s,
            [says](VenueServer& server) {
                server.AddFault(says("{\"data\": []}"));
                server.AddFault(
                    OnVenuesSay(R"({"data": [{"attributes": {"title": "A + B", "entity_id": 1}}]})"));
            });
    }
    /// A document of all venues of \p catalogue with nothing but their titles.
    static QByteArray Titles(const VenueCatalogue& catalogue)
    {
        QJsonArray venues;
        for (const auto& venue : catalogue.Venues())
            venues.append(QJsonObject{{u"attributes"_s, QJsonObject{{u"title"_s, venue.title}}}});
        return QJsonDocument(QJsonObject{{u"data"_s, venues}}).toJson();
    }

    QString CaFile() const
    {
        return m_folder.filePath(u"ca.pem"_s);
    }
    QString Proxy() const
    {
        return u"127.0.0.1:%1"_s.arg(m_server->ProxyPort());
    }
    QStringList Requests() const
    {
        QStringList targets;
        for (const auto& request : m_server->Log().Requests())
            targets.append(request.host + QString::fromLatin1(request.target));
        return targets;
    }

    /// This program's own, without what would lead the probe elsewhere.
    static QProcessEnvironment Environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY",
              "NO_PROXY", "OPENSSL_CONF", "QT_LOGGING_RULES", "QT_LOGGING_CONF"})
            environment.remove(QString::fromLatin1(name));
        // A sanitized probe: what OpenSSL keeps for Qt's network thread, which may still run at the end,
        // looks like leaks in some runs. The module's own leaks show in the tests that link it.
        environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        return environment;
    }

    static Run RunProgram(const QStringList& arguments,
                          const QProcessEnvironment& environment = Environment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VDB_PROBE_PROGRAM), arguments);
        Run run;
        if (!process.waitForFinished(c_patience) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            run.errors = process.errorString();
        } else {
            run.exitCode = process.exitCode();
        }
        run.output += QString::fromUtf8(process.readAllStandardOutput());
        run.errors += QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    /// Runs the program against the local server; \p arguments come last and win.
    Run Probe(const QStringList& arguments = {}) const
    {
        return RunProgram(QStringList{u"--proxy"_s, Proxy(), u"--ca"_s, CaFile(), u"--timeout"_s, u"20"_s}
                          + arguments);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<VenueServer> m_server;
};

QTEST_GUILESS_MAIN(tst_VdbProbe)
#include "tst_VdbProbe.moc"

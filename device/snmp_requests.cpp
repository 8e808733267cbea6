// The SNMP transport of the device layer on net-snmp: one session per query, version 1 with a
// community or version 3 with USM (net-snmp discovers the agent's engine in a session's first
// send, once, within the deadline), single GET and GETNEXT requests, and the batched query whose
// batches go out one after the other or, when there are several, all at once. Every request is handed to the library with a callback and its answer
// pumped on the calling thread, so that each wait ends at the open scopes' deadline
// (device_access.h) as well as at the library's own retries.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <netdb.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <iterator>
#include <mutex>

#include "device/device_access.h"
#include "device/device_deadlines.h"
#include "device/port_map.h"
#include "device/snmp_answer.h"
#include "device/snmp_bindings.h"
#include "device/snmp_host.h"
#include "device/snmp_protocols.h"
#include "device/snmp_requests.h"
#include "platform/library_on_demand.h"
#include "util/crypto/cleanse.h"
#include "util/net/address_info.h"
#include "util/net/sock_addr.h"

namespace {

using Clock_t = std::chrono::steady_clock;
constexpr unsigned short sc_snmpPort = 161;

void InitNetSnmp()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // No configuration files, no persistent state: the driver's queries are all the library
        // does here.
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
        // Every object is asked by its number: no MIB folder is looked at, so no module is read
        // (on the UI thread) and none is missed.
        netsnmp_set_mib_directory("");
        // A library without a log handler writes its messages to standard error; this handler
        // drops them, so nothing it says (a community among it) reaches a log.
        netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG);
        init_snmp("pd_device");
    });
}

// What became of one request handed to the library. It must outlive the session: the library
// may call back for it until the session is closed.
struct Request {
    // The objects of a batch; empty for a single request.
    std::vector<GetGetNextOid> items;
    std::size_t* pending = nullptr;
    bool inFlight = false;
    bool answered = false;
    bool timedOut = false;
    // A report (version 3's refusal of the user or context) or a send that failed.
    PdDeviceFailure_e failure = PdDeviceFailure_e::None;
    long errorStatus = SNMP_ERR_NOERROR;
    PdSnmpBindings_t bindings;
};

int OnSNMPBulk(int operation, netsnmp_session*, int, netsnmp_pdu* pdu, void* magic)
{
    auto* request = static_cast<Request*>(magic);
    if (request == nullptr || !request->inFlight || request->pending == nullptr)
        return 1;
    // A retry sent, or a connection made: the request goes on.
    if (operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && operation != NETSNMP_CALLBACK_OP_TIMED_OUT &&
        operation != NETSNMP_CALLBACK_OP_SEND_FAILED && operation != NETSNMP_CALLBACK_OP_DISCONNECT &&
        operation != NETSNMP_CALLBACK_OP_SEC_ERROR)
        return 1;
    request->inFlight = false;
    --*request->pending;
    if (operation == NETSNMP_CALLBACK_OP_SEC_ERROR ||
        (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && pdu != nullptr && pdu->command == SNMP_MSG_REPORT)) {
        // A version 3 agent reports instead of answering, or its answer does not pass our keys: it
        // refused the user, the keys, the security level or the context.
        request->failure = PdDeviceFailure_e::CredentialsRefused;
    } else if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE) {
        request->answered = true;
        request->errorStatus = pdu != nullptr ? pdu->errstat : SNMP_ERR_NOERROR;
        request->bindings = PdCopySnmpBindings(pdu);
    } else if (operation == NETSNMP_CALLBACK_OP_TIMED_OUT) {
        request->timedOut = true;
    } else {
        request->failure = PdDeviceFailure_e::NoAnswer;
    }
    return 1;
}

// The agent's address as numbers: the host resolved here, so that a name that does not resolve is
// told apart from a printer that does not answer. Empty when it does not resolve.
std::string NumericPeer(const std::string& host, unsigned short port)
{
    const std::string bare = HostManager::ConnectHost(host);
    const bool ipv6 = bare.find(':') != std::string::npos;
    addrinfo hints{};
    // A name is asked over IPv4, as net-snmp's "udp:" domain does; an IPv6 address as itself.
    hints.ai_family = ipv6 ? AF_INET6 : AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    const TlSharedPointer<TlAddressInfo> addresses = TlAddressInfo::GetAddrInfo(bare.c_str(), nullptr, &hints);
    if (!TlAddressInfo::IsValid(addresses) || addresses->get()->ai_addr == nullptr)
        return std::string();
    const std::string text =
        TlSockAddr::ToString(addresses->get()->ai_addr, static_cast<unsigned int>(addresses->get()->ai_addrlen));
    if (text.empty())
        return std::string();
    return (ipv6 ? "udp6:" : "udp:") + PdFormSnmpTarget(text, port);
}

// The library keeps each version 3 user it made for a session, with its keys, for the process,
// and takes that one again for the next session of the name: a password the user corrected would
// never be used. Each session starts from the settings as they are now.
void ForgetUser(const std::string& name)
{
    struct usmUser* user = usm_get_userList();
    while (user != nullptr) {
        struct usmUser* next = user->next;
        if (user->name != nullptr && name == user->name) {
            usm_remove_user(user);
            usm_free_user(user);
        }
        user = next;
    }
}

// The library's count of answers it could not read, which only garbage raises.
unsigned int UnreadableAnswers()
{
    return snmp_get_statistic(STAT_SNMPINASNPARSEERRS) + snmp_get_statistic(STAT_SNMPINBADVERSIONS);
}

// One query: its session and every request it handed to the library. The requests are declared
// before the session, so the session is closed first and a callback during its close still finds
// its request.
class Query {
public:
    Query() = default;
    ~Query()
    {
        if (m_handle != nullptr)
            snmp_sess_close(m_handle);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Opens the session for a query of `batches` batches; false with the reason otherwise.
    bool Open(const PdSnmpHost& host, std::size_t batches, PdDeviceFailure_e& failure);
    bool IsV1() const { return m_v1; }

    // Hands a request to the library; it is not in flight when that failed (an OID that does not
    // parse, a send that failed), and nothing is sent once the deadline has passed or the agent's
    // engine could not be learnt.
    Request& Send(int command, const std::vector<std::string>& oids, std::vector<GetGetNextOid> items = {});
    // Why a version 3 session could not learn the agent's engine with its first send; None while
    // it has not tried, once it knows the engine, and for version 1. The query is then over: the
    // agent was asked nothing.
    PdDeviceFailure_e EngineFailure() const { return m_engineFailure; }
    // Lets the library read answers and run its retries until `done` holds, `end` has come or the
    // deadline has passed.
    template <class Done>
    void Wait(Clock_t::time_point end, Done&& done);
    void WaitFor(const Request& request, Clock_t::time_point end)
    {
        Wait(end, [&request] { return !request.inFlight; });
    }
    std::size_t Pending() const { return m_pending; }
    // Why a request that got no answer failed.
    PdDeviceFailure_e Unanswered(const Request& request) const;
    // Why the discovery of the agent's engine in the first send failed.
    PdDeviceFailure_e EngineUnanswered(const Request& request) const;
    // Whether the deadline took tries of the library's away: a request that ran out of them has
    // then met the deadline, not a silent printer.
    bool TriesCut() const { return m_triesCut; }

private:
    // Reads what has come and runs due retries for at most `wait`.
    void ProcessEvents(std::chrono::microseconds wait);

    std::deque<Request> m_requests;
    std::size_t m_pending = 0;
    unsigned int m_unreadableAtStart = 0;
    // A datagram came that is no SNMP message (which begins with an ASN.1 sequence).
    bool m_unreadable = false;
    bool m_triesCut = false;
    // Not even one whole try was left before the deadline.
    bool m_tryShortened = false;
    bool m_v1 = false;
    bool m_v3 = false;
    bool m_engineAsked = false;
    PdDeviceFailure_e m_engineFailure = PdDeviceFailure_e::None;
    void* m_handle = nullptr;
};

bool Query::Open(const PdSnmpHost& host, std::size_t batches, PdDeviceFailure_e& failure)
{
    if (PdOpenLibrary<PdLibrary_e::Snmp>() != PdLibraryFailure_e::None) {
        failure = PdDeviceFailure_e::SnmpLibraryMissing;
        return false;
    }
    InitNetSnmp();
    failure = PdDeviceFailure_e::NoAnswer;
    m_unreadableAtStart = UnreadableAnswers();
    std::string peer = NumericPeer(host.host, PdMapDevicePort(sc_snmpPort));
    if (peer.empty()) {
        failure = PdDeviceFailure_e::NameNotFound;
        return false;
    }

    netsnmp_session config;
    snmp_sess_init(&config);
    config.peername = peer.data();
    const PdSnmpRetryPolicy policy = PdGetSnmpRetryPolicy(batches);
    const long left = static_cast<long>(PdDeviceAccess::Remaining(std::chrono::milliseconds(policy.timeOutInMilliSecs *
                                                                                             (policy.retries + 1)))
                                            .count());
    if (left <= 0) {
        failure = PdDeviceFailure_e::Deadline;
        return false;
    }
    config.retries = policy.retries;
    config.timeout = policy.timeOutInMilliSecs * 1000;
    // A version 3 session learns the agent's engine in its first send, blocking, with the
    // session's own tries, which no wait of ours bounds: they are fitted into what is left before
    // the deadline. A request's wait ends at the deadline anyway.
    if (host.version == static_cast<int>(PdSnmpHost::Version_e::V3)) {
        const long tryTime = std::min(policy.timeOutInMilliSecs, left);
        config.retries = static_cast<int>(std::clamp<long>(left / tryTime - 1, 0, policy.retries));
        config.timeout = tryTime * 1000;
        m_tryShortened = tryTime < policy.timeOutInMilliSecs;
        m_triesCut = config.retries < policy.retries || m_tryShortened;
    }

    std::string community = host.community;
    std::string user = host.v3User;
    std::string context = host.contextName;
    if (host.version == static_cast<int>(PdSnmpHost::Version_e::V1)) {
        config.version = SNMP_VERSION_1;
        config.community = reinterpret_cast<u_char*>(community.data());
        config.community_len = community.size();
        m_v1 = true;
    } else if (host.version == static_cast<int>(PdSnmpHost::Version_e::V3)) {
        config.version = SNMP_VERSION_3;
        m_v3 = true;
        config.securityModel = SNMP_SEC_MODEL_USM;
        config.securityName = user.data();
        config.securityNameLen = user.size();
        config.contextName = context.data();
        config.contextNameLen = context.size();
        switch (host.level) {
        case PdSnmpHost::Level_e::Auth: config.securityLevel = SNMP_SEC_LEVEL_AUTHNOPRIV; break;
        case PdSnmpHost::Level_e::AuthPriv: config.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV; break;
        default: config.securityLevel = SNMP_SEC_LEVEL_NOAUTH; break;
        }
        const bool sha = host.authMethod == PdSnmpHost::AuthMethod_e::Sha1;
        // The library copies a session's identifiers as it opens it, and only reads them.
        config.securityAuthProto = const_cast<oid*>(sha ? sc_snmpSha1AuthProtocol : sc_snmpMd5AuthProtocol);
        config.securityAuthProtoLen = sha ? std::size(sc_snmpSha1AuthProtocol) : std::size(sc_snmpMd5AuthProtocol);
        const bool aes = host.privMethod == PdSnmpHost::PrivMethod_e::Aes128;
        config.securityPrivProto = const_cast<oid*>(aes ? sc_snmpAes128PrivProtocol : sc_snmpDesPrivProtocol);
        config.securityPrivProtoLen = aes ? std::size(sc_snmpAes128PrivProtocol) : std::size(sc_snmpDesPrivProtocol);
        // No built-in passwords: a level that needs one that is not set sends nothing.
        if (config.securityLevel != SNMP_SEC_LEVEL_NOAUTH) {
            config.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (host.authPassword.empty() ||
                generate_Ku(config.securityAuthProto, static_cast<u_int>(config.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(host.authPassword.data()), host.authPassword.size(),
                            config.securityAuthKey, &config.securityAuthKeyLen) != SNMPERR_SUCCESS) {
                failure = PdDeviceFailure_e::CredentialsRefused;
                return false;
            }
        }
        if (config.securityLevel == SNMP_SEC_LEVEL_AUTHPRIV) {
            config.securityPrivKeyLen = USM_PRIV_KU_LEN;
            if (host.privPassword.empty() ||
                generate_Ku(config.securityAuthProto, static_cast<u_int>(config.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(host.privPassword.data()), host.privPassword.size(),
                            config.securityPrivKey, &config.securityPrivKeyLen) != SNMPERR_SUCCESS) {
                TlCryptoCleanse(config.securityAuthKey, sizeof config.securityAuthKey);
                failure = PdDeviceFailure_e::CredentialsRefused;
                return false;
            }
        }
    } else {
        failure = PdDeviceFailure_e::CredentialsRefused;
        return false;
    }
    if (config.version == SNMP_VERSION_3)
        ForgetUser(user);
    m_handle = snmp_sess_open(&config);
    TlCryptoCleanse(config.securityAuthKey, sizeof config.securityAuthKey);
    TlCryptoCleanse(config.securityPrivKey, sizeof config.securityPrivKey);
    if (m_handle == nullptr && (m_triesCut || PdDeviceAccess::DeadlinePassed()))
        failure = PdDeviceFailure_e::Deadline;
    else if (m_handle == nullptr && UnreadableAnswers() != m_unreadableAtStart)
        failure = PdDeviceFailure_e::NotProtocol;
    return m_handle != nullptr;
}

// A PDU naming each OID with a NULL value; null when an OID does not parse.
netsnmp_pdu* NewPdu(int command, const std::vector<std::string>& oids)
{
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    for (const std::string& text : oids) {
        std::vector<std::uint32_t> arcs;
        if (pdu == nullptr || !PdParseOidArcs(text, arcs)) {
            snmp_free_pdu(pdu);
            return nullptr;
        }
        std::vector<oid> name(arcs.begin(), arcs.end());
        snmp_add_null_var(pdu, name.data(), name.size());
    }
    return pdu;
}

Request& Query::Send(int command, const std::vector<std::string>& oids, std::vector<GetGetNextOid> items)
{
    Request& request = m_requests.emplace_back();
    request.items = std::move(items);
    request.pending = &m_pending;
    // An agent whose engine did not answer is asked nothing more: each send would wait out the
    // library's discovery again.
    if (m_engineFailure != PdDeviceFailure_e::None) {
        request.failure = m_engineFailure;
        return request;
    }
    if (PdDeviceAccess::DeadlinePassed()) {
        request.failure = PdDeviceFailure_e::Deadline;
        return request;
    }
    netsnmp_pdu* pdu = m_handle != nullptr ? NewPdu(command, oids) : nullptr;
    if (pdu == nullptr)
        return request;
    const bool discovers = m_v3 && !m_engineAsked;
    m_engineAsked = m_engineAsked || m_v3;
    request.inFlight = true;
    ++m_pending;
    // The PDU belongs to the library once it is sent, and stays ours when the send fails.
    if (snmp_sess_async_send(m_handle, pdu, OnSNMPBulk, &request) == 0) {
        snmp_free_pdu(pdu);
        // A discovery that went unanswered has already handed the request back as timed out.
        if (request.inFlight) {
            request.inFlight = false;
            --m_pending;
        }
        if (request.failure == PdDeviceFailure_e::None)
            request.failure = PdDeviceFailure_e::NoAnswer;
        if (discovers)
            m_engineFailure = request.failure = EngineUnanswered(request);
    }
    return request;
}

void Query::ProcessEvents(std::chrono::microseconds wait)
{
    int descriptors = 0;
    int block = 1;
    fd_set readable;
    FD_ZERO(&readable);
    timeval ours{static_cast<time_t>(wait.count() / 1000000), static_cast<suseconds_t>(wait.count() % 1000000)};
    timeval libraries = ours;
    snmp_sess_select_info(m_handle, &descriptors, &readable, &libraries, &block);
    // The library's next retry may come before our time is up.
    if (!block && (libraries.tv_sec < ours.tv_sec || (libraries.tv_sec == ours.tv_sec && libraries.tv_usec < ours.tv_usec)))
        ours = libraries;
    const int ready = select(descriptors, &readable, nullptr, nullptr, &ours);
    if (ready > 0) {
        // A look at the first byte before the library reads: it drops what it cannot parse
        // without a word, and garbage would then look like silence.
        for (int descriptor = 0; descriptor < descriptors; ++descriptor) {
            unsigned char first = 0;
            if (FD_ISSET(descriptor, &readable) &&
                recv(descriptor, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1 && first != 0x30)
                m_unreadable = true;
        }
        snmp_sess_read(m_handle, &readable);
    }
    else if (ready == 0)
        snmp_sess_timeout(m_handle);
}

template <class Done>
void Query::Wait(Clock_t::time_point end, Done&& done)
{
    if (m_handle == nullptr)
        return;
    const std::optional<Clock_t::time_point> deadline = PdDeviceAccess::Deadline();
    if (deadline && *deadline < end)
        end = *deadline;
    // At least one look at what has come, even when the time is up.
    do {
        const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(end - Clock_t::now()),
                                   std::chrono::microseconds(0));
        ProcessEvents(std::min(left, std::chrono::microseconds(
                                         std::chrono::milliseconds(PdDeviceDeadlines::sc_snmpWaitChunk))));
    } while (!done() && Clock_t::now() < end);
}

PdDeviceFailure_e Query::Unanswered(const Request& request) const
{
    if (request.failure == PdDeviceFailure_e::CredentialsRefused)
        return request.failure;
    // Garbage said more than the silence, the deadline or the library's giving up that followed it.
    if (m_unreadable || UnreadableAnswers() != m_unreadableAtStart)
        return PdDeviceFailure_e::NotProtocol;
    if ((request.inFlight && PdDeviceAccess::DeadlinePassed()) || (request.timedOut && m_triesCut))
        return PdDeviceFailure_e::Deadline;
    return request.failure != PdDeviceFailure_e::None ? request.failure : PdDeviceFailure_e::NoAnswer;
}

PdDeviceFailure_e Query::EngineUnanswered(const Request& request) const
{
    if (request.failure == PdDeviceFailure_e::CredentialsRefused)
        return request.failure;
    if (m_unreadable || UnreadableAnswers() != m_unreadableAtStart)
        return PdDeviceFailure_e::NotProtocol;
    // Whole tries that all went unanswered are a silent printer, even when the deadline took the
    // last of them away; a try the deadline shortened says nothing of it.
    if (m_tryShortened || PdDeviceAccess::DeadlinePassed())
        return PdDeviceFailure_e::Deadline;
    return request.failure != PdDeviceFailure_e::None ? request.failure : PdDeviceFailure_e::NoAnswer;
}

std::vector<std::string> PreviousOids(const std::vector<GetGetNextOid>& items)
{
    std::vector<std::string> oids;
    for (const GetGetNextOid& item : items)
        oids.push_back(item.previous);
    return oids;
}

// An agent that could not answer the request: a general error for the whole request, which an
// agent gives while it ends (a printer switched off, its agent stopping), its objects' sources
// already gone. As silence, it says nothing of the protocol.
bool IsAgentFailure(const Request& request)
{
    return request.answered && request.errorStatus == SNMP_ERR_GENERR;
}

// A query whose version 3 session found no engine is over, as one whose session could not be
// opened: its reason goes to the open scopes and marks the printer, unless the deadline was it.
bool EndedAtTheEngine(const Query& query, HostManager::HostCheck& check)
{
    const PdDeviceFailure_e failure = query.EngineFailure();
    if (failure == PdDeviceFailure_e::None)
        return false;
    PdDeviceAccess::Report(failure);
    check.SetValidState(failure == PdDeviceFailure_e::Deadline, failure);
    return true;
}

// A version 1 agent refuses a whole request for one object past its end.
bool IsRefusedPastEnd(const Query& query, const Request& request)
{
    return query.IsV1() && request.answered && request.errorStatus == SNMP_ERR_NOSUCHNAME;
}

}  // namespace

bool PdIsSnmpTargetIpv6(const std::string& host)
{
    return HostManager::ConnectHost(host).find(':') != std::string::npos;
}

std::string PdFormSnmpTarget(const std::string& host, unsigned short port)
{
    const std::string bare = HostManager::ConnectHost(host);
    const std::string portText = std::to_string(port);
    return bare.find(':') != std::string::npos ? "[" + bare + "]:" + portText : bare + ":" + portText;
}

bool HostManager::PrepareSnmpGet(const PdSnmpHost& host, const std::string& oid, PdSnmpBindings_t& answer,
                                 bool getNext)
{
    if (!CanAccess(host.host))
        return false;
    HostCheck check(host.host);
    Query query;
    PdDeviceFailure_e failure = PdDeviceFailure_e::None;
    if (!query.Open(host, 1, failure)) {
        PdDeviceAccess::Report(failure);
        // A deadline that came before the printer could answer says nothing of the printer.
        check.SetValidState(failure == PdDeviceFailure_e::Deadline, failure);
        return false;
    }
    Request& sent = query.Send(getNext ? SNMP_MSG_GETNEXT : SNMP_MSG_GET, {oid});
    if (EndedAtTheEngine(query, check))
        return false;
    query.WaitFor(sent, Clock_t::time_point::max());
    if (!sent.answered) {
        failure = query.Unanswered(sent);
        // What the request could not be made of is no failure of the printer's.
        if (sent.items.empty() && !sent.inFlight && !sent.timedOut && sent.failure == PdDeviceFailure_e::None) {
            check.SetValidState(true);
            return false;
        }
        PdDeviceAccess::Report(failure);
        // Only silence (or garbage in its place) marks the printer: it is then skipped for 15 s.
        check.SetValidState(!sent.timedOut || failure == PdDeviceFailure_e::Deadline, failure);
        return false;
    }
    check.SetValidState(true);
    if (IsAgentFailure(sent)) {
        PdDeviceAccess::Report(PdDeviceFailure_e::NoAnswer);
        return false;
    }
    if (sent.bindings.empty())
        return false;
    // A refusal names the requested OID again: only a real next object counts.
    const bool accepted = !getNext || (sent.errorStatus == SNMP_ERR_NOERROR && sent.bindings.front().type < 0x80 &&
                                       PdIsOidUnder(sent.bindings.front().oid, oid));
    answer = std::move(sent.bindings);
    return accepted;
}

bool HostManager::IsSnmpTableAvailable(const PdSnmpHost& host, const std::string& oid)
{
    PdSnmpBindings_t answer;
    return PrepareSnmpGet(host, oid, answer, true);
}

bool HostManager::GetSNMPInt(const PdSnmpHost& host, const std::string& oid, int& value)
{
    PdSnmpBindings_t answer;
    return PrepareSnmpGet(host, oid, answer, false) && VarBindGetValue(answer.front(), value);
}

bool HostManager::GetSNMP(const PdSnmpHost& host, const std::vector<SnmpAnswer>& answers, PdSnmpBindings_t& results)
{
    if (!CanAccess(host.host))
        return false;
    if (answers.empty())
        return true;
    HostCheck check(host.host);
    const std::vector<std::vector<GetGetNextOid>> batches = PdFormSnmpBatches(answers);
    // Nothing could be asked: the objects the printer's answers named are of no use.
    if (batches.empty()) {
        PdDeviceAccess::Report(PdDeviceFailure_e::NotProtocol);
        return check.SetValidState(false, PdDeviceFailure_e::NotProtocol);
    }
    Query query;
    PdDeviceFailure_e failure = PdDeviceFailure_e::None;
    if (!query.Open(host, batches.size(), failure)) {
        PdDeviceAccess::Report(failure);
        check.SetValidState(failure == PdDeviceFailure_e::Deadline, failure);
        return false;
    }
    // The first batch goes out alone: a version 3 session learns the agent's engine with it, once,
    // and an agent whose engine does not answer is asked nothing more, as a session that cannot
    // be opened.
    std::vector<Request*> sent;
    sent.push_back(&query.Send(SNMP_MSG_GETNEXT, PreviousOids(batches.front()), batches.front()));
    if (EndedAtTheEngine(query, check))
        return false;
    // Past that, what the printer does to the batches tells only this query: the engine test
    // and the single requests mark a printer that does not answer.
    check.SetValidState(true);
    failure = PdDeviceFailure_e::None;

    if (batches.size() > 1) {
        // A look at what has come after each send, so that early answers do not wait for the
        // last one. A batch the deadline finds unsent is not sent.
        query.Wait(Clock_t::now(), [] { return true; });
        for (std::size_t b = 1; b < batches.size(); ++b) {
            sent.push_back(&query.Send(SNMP_MSG_GETNEXT, PreviousOids(batches[b]), batches[b]));
            query.Wait(Clock_t::now(), [] { return true; });
        }
        // A refusal of the credentials is the agent's answer to every batch.
        const auto refused = [&sent] {
            return std::any_of(sent.begin(), sent.end(), [](const Request* batch) {
                return batch->failure == PdDeviceFailure_e::CredentialsRefused;
            });
        };
        const auto budget = std::chrono::milliseconds(PdGetSnmpWaitBudget(query.Pending()));
        query.Wait(Clock_t::now() + budget, [&] { return query.Pending() == 0 || refused(); });
    } else {
        query.WaitFor(*sent.front(), Clock_t::time_point::max());
    }

    bool complete = true;
    for (const Request* batch : sent) {
        if (!batch->answered) {
            failure = failure != PdDeviceFailure_e::None ? failure : query.Unanswered(*batch);
            complete = false;
        } else if (batch->errorStatus == SNMP_ERR_NOERROR) {
            ValidateAndAddToResult(batch->bindings, results, batch->items);
        } else if (!IsRefusedPastEnd(query, *batch)) {
            // An error for the whole request delivered none of its objects: an agent that failed
            // gave no answer; any other error (too big) is not what the protocol requires.
            const PdDeviceFailure_e reason =
                IsAgentFailure(*batch) ? PdDeviceFailure_e::NoAnswer : PdDeviceFailure_e::NotProtocol;
            failure = failure != PdDeviceFailure_e::None ? failure : reason;
            complete = false;
        }
    }

    // A refused batch is asked again object by object, and what answers counts; an object past
    // the end is then simply missing. Bounded in count and time, and ended by the first request the
    // agent leaves unanswered: the batch is then not delivered.
    const auto singlesEnd = Clock_t::now() + PdDeviceDeadlines::sc_snmpPastEndTime;
    int singles = 0;
    for (const Request* batch : sent) {
        if (!IsRefusedPastEnd(query, *batch))
            continue;
        for (const GetGetNextOid& item : batch->items) {
            if (!complete || singles >= PdDeviceDeadlines::sc_snmpPastEndSingles || Clock_t::now() >= singlesEnd ||
                PdDeviceAccess::DeadlinePassed()) {
                complete = false;
                break;
            }
            ++singles;
            Request& single = query.Send(SNMP_MSG_GETNEXT, {item.previous}, {item});
            query.WaitFor(single, singlesEnd);
            if (!single.answered) {
                failure = failure != PdDeviceFailure_e::None ? failure : query.Unanswered(single);
                complete = false;
            } else if (single.errorStatus == SNMP_ERR_NOERROR) {
                ValidateAndAddToResult(single.bindings, results, single.items);
            }
        }
    }
    if (!complete) {
        if (failure == PdDeviceFailure_e::None)
            failure = PdDeviceAccess::DeadlinePassed() ? PdDeviceFailure_e::Deadline : PdDeviceFailure_e::NoAnswer;
        PdDeviceAccess::Report(failure);
    }
    // Callers keep their cached lists unless every batch was delivered.
    return complete;
}

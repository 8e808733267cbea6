// The SNMP transport of the device layer on net-snmp: one session per query, version 1 with a
// community or version 3 with USM (net-snmp discovers the agent's engine), single GET and GETNEXT
// requests, and the batched query whose batches go out one after the other or, when there are
// several, all at once, their answers pumped on the calling thread.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <openssl/crypto.h>
#include <sys/select.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>

#include "device/port_map.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"
#include "device/snmp_requests.h"

namespace {

constexpr unsigned short sc_snmpPort = 161;

void InitNetSnmp()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // No configuration files, no persistent state and no log: the driver's queries are all
        // the library does here, and its log could show a community.
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
        netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
        snmp_disable_log();
        init_snmp("pd_device");
    });
}

// An open session, closed with its object.
class Session {
public:
    Session() = default;
    ~Session()
    {
        if (m_handle != nullptr)
            snmp_sess_close(m_handle);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Open(const PdSnmpHost& host, std::size_t batches);
    void* Handle() const { return m_handle; }
    bool IsV1() const { return m_v1; }

private:
    void* m_handle = nullptr;
    bool m_v1 = false;
};

bool Session::Open(const PdSnmpHost& host, std::size_t batches)
{
    InitNetSnmp();
    const bool ipv6 = PdIsSnmpTargetIpv6(host.host);
    std::string peer = (ipv6 ? "udp6:" : "udp:") + PdFormSnmpTarget(host.host, PdMapDevicePort(sc_snmpPort));

    netsnmp_session config;
    snmp_sess_init(&config);
    config.peername = peer.data();
    const PdSnmpRetryPolicy policy = PdGetSnmpRetryPolicy(batches);
    config.retries = policy.retries;
    config.timeout = policy.timeOutInMilliSecs * 1000;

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
        config.securityAuthProto = sha ? usmHMACSHA1AuthProtocol : usmHMACMD5AuthProtocol;
        config.securityAuthProtoLen = sha ? USM_AUTH_PROTO_SHA_LEN : USM_AUTH_PROTO_MD5_LEN;
        const bool aes = host.privMethod == PdSnmpHost::PrivMethod_e::Aes128;
        config.securityPrivProto = aes ? usmAESPrivProtocol : usmDESPrivProtocol;
        config.securityPrivProtoLen = aes ? USM_PRIV_PROTO_AES_LEN : USM_PRIV_PROTO_DES_LEN;
        // No built-in passwords: a level that needs one that is not set sends nothing.
        if (config.securityLevel != SNMP_SEC_LEVEL_NOAUTH) {
            config.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (host.authPassword.empty() ||
                generate_Ku(config.securityAuthProto, static_cast<u_int>(config.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(host.authPassword.data()), host.authPassword.size(),
                            config.securityAuthKey, &config.securityAuthKeyLen) != SNMPERR_SUCCESS)
                return false;
        }
        if (config.securityLevel == SNMP_SEC_LEVEL_AUTHPRIV) {
            config.securityPrivKeyLen = USM_PRIV_KU_LEN;
            if (host.privPassword.empty() ||
                generate_Ku(config.securityAuthProto, static_cast<u_int>(config.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(host.privPassword.data()), host.privPassword.size(),
                            config.securityPrivKey, &config.securityPrivKeyLen) != SNMPERR_SUCCESS) {
                OPENSSL_cleanse(config.securityAuthKey, sizeof config.securityAuthKey);
                return false;
            }
        }
    } else {
        return false;
    }
    m_handle = snmp_sess_open(&config);
    OPENSSL_cleanse(config.securityAuthKey, sizeof config.securityAuthKey);
    OPENSSL_cleanse(config.securityPrivKey, sizeof config.securityPrivKey);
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

PdSnmpBindings_t CopyBindings(const netsnmp_pdu* pdu)
{
    PdSnmpBindings_t bindings;
    for (const netsnmp_variable_list* variable = pdu != nullptr ? pdu->variables : nullptr; variable != nullptr;
         variable = variable->next_variable) {
        PdSnmpBinding binding;
        for (std::size_t i = 0; i < variable->name_length; ++i)
            binding.oid += (i == 0 ? "" : ".") + std::to_string(variable->name[i]);
        binding.type = variable->type;
        switch (variable->type) {
        case ASN_OCTET_STR:
            if (variable->val.string != nullptr)
                binding.octets.assign(reinterpret_cast<const char*>(variable->val.string), variable->val_len);
            break;
        case ASN_INTEGER:
            if (variable->val.integer != nullptr)
                binding.number = *variable->val.integer;
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            if (variable->val.integer != nullptr)
                binding.number = static_cast<std::uint32_t>(*variable->val.integer);
            break;
        default: break;
        }
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

// A blocking request; the answer's bindings, the library's status (STAT_*) and its error status.
struct SyncAnswer {
    int status = STAT_ERROR;
    long errorStatus = 0;
    PdSnmpBindings_t bindings;
};
SyncAnswer Send(void* session, int command, const std::vector<std::string>& oids)
{
    SyncAnswer answer;
    netsnmp_pdu* request = NewPdu(command, oids);
    if (request == nullptr)
        return answer;
    netsnmp_pdu* response = nullptr;
    // The request belongs to the library from here on.
    answer.status = snmp_sess_synch_response(session, request, &response);
    if (answer.status == STAT_SUCCESS && response != nullptr) {
        answer.errorStatus = response->errstat;
        answer.bindings = CopyBindings(response);
    }
    if (response != nullptr)
        snmp_free_pdu(response);
    return answer;
}

std::vector<std::string> PreviousOids(const std::vector<GetGetNextOid>& items)
{
    std::vector<std::string> oids;
    for (const GetGetNextOid& item : items)
        oids.push_back(item.previous);
    return oids;
}

// One batch of a batched query.
struct Batch {
    std::vector<GetGetNextOid> items;
    PdSnmpBindings_t* results = nullptr;
    std::size_t* pending = nullptr;
    bool sent = false;
    bool answered = false;
    // A version 1 agent refused the batch for a binding past its end.
    bool refusedPastEnd = false;
};

void TakeAnswer(Batch& batch, bool v1, long errorStatus, const PdSnmpBindings_t& bindings)
{
    batch.answered = true;
    if (v1 && errorStatus == SNMP_ERR_NOSUCHNAME)
        batch.refusedPastEnd = true;
    else
        ValidateAndAddToResult(bindings, *batch.results, batch.items);
}

struct AsyncContext {
    Batch* batch;
    bool v1;
};

int OnSNMPBulk(int operation, netsnmp_session*, int, netsnmp_pdu* pdu, void* magic)
{
    auto* context = static_cast<AsyncContext*>(magic);
    if (context == nullptr || context->batch == nullptr || context->batch->pending == nullptr)
        return 1;
    Batch& batch = *context->batch;
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE) {
        TakeAnswer(batch, context->v1, pdu != nullptr ? pdu->errstat : 0, CopyBindings(pdu));
        --*batch.pending;
    } else if (operation == NETSNMP_CALLBACK_OP_TIMED_OUT || operation == NETSNMP_CALLBACK_OP_SEND_FAILED) {
        --*batch.pending;
    }
    return 1;
}

// Lets the session read answers and run its retries for about `milliSecs`; at least one look at
// what has come, even for 0.
void ProcessEvents(void* session, std::chrono::milliseconds milliSecs, const std::size_t& pending)
{
    const auto end = std::chrono::steady_clock::now() + milliSecs;
    do {
        const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(
                                       end - std::chrono::steady_clock::now()),
                                   std::chrono::microseconds(0));
        int descriptors = 0;
        int block = 1;
        fd_set readable;
        FD_ZERO(&readable);
        timeval wait{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
        timeval libraryWait = wait;
        snmp_sess_select_info(session, &descriptors, &readable, &libraryWait, &block);
        if (!block && (libraryWait.tv_sec < wait.tv_sec ||
                       (libraryWait.tv_sec == wait.tv_sec && libraryWait.tv_usec < wait.tv_usec)))
            wait = libraryWait;
        const int ready = select(descriptors, &readable, nullptr, nullptr, &wait);
        if (ready > 0)
            snmp_sess_read(session, &readable);
        else if (ready == 0)
            snmp_sess_timeout(session);
        else if (errno != EINTR)
            return;
    } while (pending != 0 && std::chrono::steady_clock::now() < end);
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
    if (!IsHostValid(host.host))
        return false;
    HostCheck check(host.host);
    Session session;
    if (!check.SetValidState(session.Open(host, 1)))
        return false;
    SyncAnswer sent = Send(session.Handle(), getNext ? SNMP_MSG_GETNEXT : SNMP_MSG_GET, {oid});
    if (!check.SetValidState(sent.status != STAT_TIMEOUT))
        return false;
    if (sent.status != STAT_SUCCESS || sent.bindings.empty())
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
    if (!IsHostValid(host.host))
        return false;
    if (answers.empty())
        return true;
    HostCheck check(host.host);
    std::vector<Batch> batches;
    std::size_t pending = 0;
    for (std::vector<GetGetNextOid>& items : PdFormSnmpBatches(answers))
        batches.push_back({std::move(items), &results, &pending});
    // Nothing could be asked: the caller's list was of no use.
    if (batches.empty())
        return check.SetValidState(false);
    Session session;
    if (!check.SetValidState(session.Open(host, batches.size())))
        return false;

    if (batches.size() > 1) {
        std::vector<AsyncContext> contexts;
        contexts.reserve(batches.size());
        for (Batch& batch : batches) {
            contexts.push_back({&batch, session.IsV1()});
            netsnmp_pdu* pdu = NewPdu(SNMP_MSG_GETNEXT, PreviousOids(batch.items));
            if (pdu == nullptr)
                continue;
            if (snmp_sess_async_send(session.Handle(), pdu, OnSNMPBulk, &contexts.back()) == 0) {
                snmp_free_pdu(pdu);
                continue;
            }
            batch.sent = true;
            ++pending;
            ProcessEvents(session.Handle(), std::chrono::milliseconds(0), pending);
        }
        const auto start = std::chrono::steady_clock::now();
        const std::chrono::milliseconds budget(PdGetSnmpWaitBudget(pending));
        while (pending != 0 && std::chrono::steady_clock::now() - start < budget)
            ProcessEvents(session.Handle(), std::chrono::milliseconds(sc_nChunkTimeOutInMilliSecs), pending);
    } else {
        Batch& batch = batches.front();
        const SyncAnswer sent = Send(session.Handle(), SNMP_MSG_GETNEXT, PreviousOids(batch.items));
        batch.sent = sent.status != STAT_ERROR;
        if (sent.status == STAT_SUCCESS)
            TakeAnswer(batch, session.IsV1(), sent.errorStatus, sent.bindings);
    }

    // A version 1 agent refuses a whole request for one binding past its end: such a batch is
    // asked again binding by binding, and what answers counts.
    for (Batch& batch : batches) {
        if (!batch.refusedPastEnd)
            continue;
        for (const GetGetNextOid& item : batch.items) {
            const SyncAnswer single = Send(session.Handle(), SNMP_MSG_GETNEXT, {item.previous});
            if (single.status == STAT_SUCCESS && single.errorStatus == SNMP_ERR_NOERROR)
                ValidateAndAddToResult(single.bindings, results, {item});
        }
    }

    // Callers keep their cached lists unless every batch was answered.
    const bool complete = std::all_of(batches.begin(), batches.end(), [](const Batch& batch) {
        return batch.sent && batch.answered;
    });
    return check.SetValidState(complete);
}

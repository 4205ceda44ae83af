#!/usr/bin/env python3
"""Makes the seed corpus of each fuzz target from a real game: the save of a data folder that the driver
played in, and the requests and replies of the stand-in server.

    build/release/bin/quoffles-drive --data-dir /tmp/played --seed 1 script.txt
    fuzz/make_corpus.py --data-dir /tmp/played --server build/release/bin/quoffles-server

It writes fuzz/corpus/<target>/seed-*, leaving files of other names (the inputs that the fuzzers found)
alone. The first byte of most inputs picks a reader in the target; the tables below follow the targets.
"""

import argparse
import hashlib
import hmac
import json
import os
import socket
import sqlite3
import struct
import subprocess
import tempfile
import time
import urllib.request
from pathlib import Path

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# save_texts.cpp, in the order of its table.
SAVE_TEXTS = ["hedgehog", "researches", "quests", "achievements", "daily_gifts", "mailbox", "bee",
              "npc_network", "sale_groups", "puzzles", "tiger_house", "event_station", "festivals",
              "newbies_bonuses", "tailor_comp", "guest_houses", "storage"]
# game_server_replies.cpp, in the order of its table: the action of each call.
GAME_CALLS = ["get", "set_part", "set_current_user", "get_random_ids", "get_user_by_id",
              "complete_xsolla_payments", "gold_log", "competition_start", "competition_get",
              "competition_rating", "competition_change", "get_saves", "add_xsolla_payment", "save", "load"]
# backend_replies.cpp: the reader of each backend path's reply.
BACKEND_READERS = {"/hello": 0, "/setsocialid": 1, "/gettime": 2, "/purchases/catalog": 3,
                   "/purchases/consume": 4, "/purchases/save": 4, "/admin/last-saves": 7, "/admin/search": 7,
                   "/admin/load": 8, "/admin/save": 9}
BACKEND_PATHS = ["/hello", "/setsocialid", "/gettime", "/purchases/catalog", "/purchases/consume",
                 "/purchases/save", "/ypay/pay", "/admin/last-saves", "/admin/search", "/admin/save", "/admin/load"]


class Seeds:
    def __init__(self, target):
        self.folder = CORPUS / target
        self.folder.mkdir(parents=True, exist_ok=True)
        for old in self.folder.glob("seed-*"):
            old.unlink()

    def add(self, data, prefix=None):
        if isinstance(data, str):
            data = data.encode()
        if prefix is not None:
            data = bytes([prefix]) + data
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        (self.folder / name).write_bytes(data)


# ---- The container

def read_text(data, at):
    length = shift = 0
    while True:
        byte = data[at]
        at += 1
        length |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return data[at:at + length], at + length


def write_text(text):
    out = bytearray()
    length = len(text)
    while True:
        byte = length & 0x7F
        length >>= 7
        out.append(byte | (0x80 if length else 0))
        if not length:
            return bytes(out) + text


def entries_of(image):
    length = struct.unpack_from("<I", image, 0)[0]
    payload = image[4:4 + length]
    count = struct.unpack_from("<I", payload, 0)[0]
    at, entries = 4, {}
    for _ in range(count):
        path, at = read_text(payload, at)
        size = struct.unpack_from("<I", payload, at)[0]
        entries[path.decode()] = payload[at + 4:at + 4 + size]
        at += 4 + size
    return entries


def payload_of(entries):
    out = struct.pack("<I", len(entries))
    for path, data in entries.items():
        out += write_text(path.encode()) + struct.pack("<I", len(data)) + data
    return out


def decrypt(data, key, iv):
    decryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    plain = decryptor.update(data) + decryptor.finalize()
    return plain[:-plain[-1]]


# ---- BSON, as much of it as the backend's packets use

def bson(document):
    body = b""
    for name, value in document.items():
        key = name.encode() + b"\0"
        if value is None:
            body += b"\x0a" + key
        elif isinstance(value, bool):
            body += b"\x08" + key + (b"\x01" if value else b"\x00")
        elif isinstance(value, int):
            body += b"\x12" + key + struct.pack("<q", value)
        elif isinstance(value, float):
            body += b"\x01" + key + struct.pack("<d", value)
        elif isinstance(value, str):
            text = value.encode() + b"\0"
            body += b"\x02" + key + struct.pack("<i", len(text)) + text
        elif isinstance(value, bytes):
            body += b"\x05" + key + struct.pack("<i", len(value)) + b"\x00" + value
        elif isinstance(value, list):
            body += b"\x04" + key + bson({str(i): item for i, item in enumerate(value)})
        elif isinstance(value, dict):
            body += b"\x03" + key + bson(value)
        elif isinstance(value, tuple) and value[0] == "date":
            body += b"\x09" + key + struct.pack("<q", value[1])
        else:
            raise TypeError(value)
    return struct.pack("<i", len(body) + 5) + body + b"\0"


# ---- The stand-in server

class Server:
    def __init__(self, program, config, admin):
        self.folder = tempfile.mkdtemp(prefix="quoffles-corpus-")
        # The device of the requests is an admin's, so that the admins' actions answer too.
        keys = dict(json.loads(Path(config).read_text()), admin_devices=[admin])
        config = Path(self.folder) / "keys.json"
        config.write_text(json.dumps(keys))
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.process = subprocess.Popen([program, "--port", str(self.port), "--data-dir", self.folder,
                                         "--config", str(config)], stdout=subprocess.PIPE)
        self.process.stdout.readline()

    def close(self):
        self.process.terminate()
        self.process.wait()

    def post(self, path, body, headers=None):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=body,
                                         headers=headers or {}, method="POST")
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                return reply.read()
        except urllib.error.HTTPError as error:
            return error.read()


def md5_hex(text):
    return hashlib.md5(text.encode()).hexdigest()


def game_request(salt, action, data="", device="0123456789abcdef", farm="", admin=False):
    account = "dev_" + device
    envelope = {"action": action, "account_id": account, "device_id": device, "user_id": farm, "data": data,
                "is_new_user": False}
    envelope["sign"] = md5_hex(f"account_id{account}action{action}data{data}device_id{device}"
                               f"is_new_user{'false'}user_id{farm}{salt}")
    return envelope


def file_request(salt, action, filename, data="", device="0123456789abcdef", farm=""):
    account = "dev_" + device
    return {"action": action, "account_id": account, "device_id": device, "user_id": farm, "filename": filename,
            "data": data, "sign": md5_hex(f"account_id{account}action{action}data{data}device_id{device}"
                                          f"filename{filename}user_id{farm}{salt}")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-dir", required=True, type=Path, help="a data folder that the driver played in")
    parser.add_argument("--server", required=True, help="the quoffles-server program")
    parser.add_argument("--config", type=Path, default=ROOT / "config" / "services.json")
    arguments = parser.parse_args()
    config = json.loads(arguments.config.read_text())
    key, iv = bytes.fromhex(config["save_key"]), bytes.fromhex(config["save_iv"])
    salt, backend_key = config["game_server_salt"], config["backend_key"].encode()

    # The container, its texts, and the SDK store's device file of the same entries.
    container = Seeds("container")
    texts = {}
    for name in ["save.data", "save.copy"]:
        image = (arguments.data_dir / name).read_bytes()
        container.add(image)
        entries = entries_of(image)
        container.add(payload_of(entries))
        texts.update({path: decrypt(data, key, iv) for path, data in entries.items()})
    for flags in [0, 1]:
        payload = payload_of({path: text for path, text in list(texts.items())[:4]})
        header = bytes(range(16)) + write_text(b"device") + write_text(b"") + struct.pack("<qIB", 7, 1, flags)
        container.add(header + payload)
    container.add(next(iter(entries.values())))

    saves = Seeds("save_texts")
    for path, text in texts.items():
        name = Path(path).stem
        if name in SAVE_TEXTS:
            saves.add(text, SAVE_TEXTS.index(name))
        elif name == "backpack":
            saves.add(text, SAVE_TEXTS.index("storage"))

    # The whole valley's records: the player's own, as the game server keeps it, and other players'.
    farms = sqlite3.connect(arguments.data_dir / "server" / "game.sqlite")
    own = [row[0] for row in farms.execute("select valley from farms where device_id != 'stand-in-neighbour' "
                                           "and valley != ''")]
    others = [row[0] for row in farms.execute("select valley from farms where device_id = 'stand-in-neighbour'")]
    others += [path.read_text() for path in sorted((arguments.data_dir / "vcache").glob("*"))]
    valleys = Seeds("valley_record")
    for record in own:
        valleys.add(record, 0)
    for record in others[:12]:
        valleys.add(record, 1)

    levels = Seeds("level_records")
    shipped = json.loads((ROOT / "content" / "levels" / "valley.json").read_text())
    for record in shipped["objects"][:12]:
        levels.add(json.dumps(record), 0)
    levels.add(json.dumps({"objects": shipped["objects"][:20]}), 1)
    for record in own + others[:3]:
        levels.add(json.dumps(json.loads(record)["level"]), 2)
    levels.add(texts.get("save/manifest.json", b'{"modified":[],"removed":[]}'), 3)
    levels.add('{"modified":["a","b"],"removed":["c"]}', 3)
    ground = (ROOT / "content" / "levels" / "valley.map").read_text().splitlines()
    header = [line for line in ground if not line or not line[0] in ".AaBb"][:40]
    levels.add("\n".join(header[:30] + ["map", "..AAAA..", ".AAaaAA.", "AAAAAAAA"]) + "\n", 4)

    # The state of each kind of object, in the order of level_records.cpp's table from its fifth reader on.
    building = {"state": "finished", "craft_kind": "cr_bread", "craft_count": 2, "progress": 0.5,
                "building_level": 2}
    params = [
        building,
        {"stamina": 3, "action": "open", "progress": 1, "gift": {"kind": "Gold", "count": 5},
         "gifts": [{"kind": "Gold", "count": 5}], "is_event": False},
        dict(building, productionToolKind="to_axe_2", productionStartTime=1748854800),
        {"state": 1, "progress": 0.5, "damage": 2},
        dict(building, mineState=1, mineProgress=0.5, miningStartTime=1748854800),
        {"iteration": 2, "progress": 0.3, "growStartTime": 1748854800},
        {"state": 2, "plant": "pl_carrot", "plantTime": 1748854800, "plantServerTime": 1748854800, "progress": 0.5},
        {"state": 1, "growStartTime": 1748854800, "progress": 0.2},
        dict(building, spots_v2=[{"state": 0, "usages": 1, "cooldownStartTime": 0}]),
        {"state": 1, "usages": 2, "cooldownStartTime": 1748854800, "speeduper": {"kind": "sp_fish", "count": 1}},
        {"state": 1, "awaitingStartTime": 1748854800, "awaitingDuration": 600, "order": None},
    ]
    for index, param in enumerate(params):
        levels.add(json.dumps(param), 5 + index)

    animations = Seeds("animations")
    library = (Path(arguments.server).resolve().parent.parent / "share" / "quoffles" / "assets" /
               "animations.qlib").read_bytes()
    animations.add(library)

    # The servers' requests and replies.
    device = "0123456789abcdef"
    server = Server(arguments.server, arguments.config, device)
    try:
        requests, replies = Seeds("server_requests"), Seeds("game_server_replies")
        farm = json.loads(server.post("/v2/actions", json.dumps(game_request(salt, "get")).encode()))["user_id"]
        record = own[0] if own else "{}"
        calls = {
            "get": "", "set_part": record, "set_current_user": record, "get_random_ids": "",
            "get_user_by_id": json.loads(others[0])["desc"]["farmId"] if others else "x",
            "complete_xsolla_payments": '["t1"]',
            "gold_log": json.dumps([{"id": 1, "date": "2025-06-02T09:00:00.300+00:00", "gold": 10,
                                     "reason": {"action": "initial", "kind": "", "count": 1}}]),
            "competition_start": json.dumps({"cu_level": 12, "cu_name": "Quill", "cu_vest": "ct_common_vest",
                                             "cu_hat": "", "cu_boots": ""}),
            "competition_get": "", "competition_rating": "",
            "competition_change": json.dumps({"cu_value": 3, "cu_vest": "", "cu_hat": "ct_common_hat",
                                              "cu_boots": ""}),
            "get_saves": "", "add_xsolla_payment": json.dumps({"transaction_id": "t1", "kind": "Gold", "count": 5}),
        }
        for action, data in calls.items():
            path = "/admin_actions" if action in ["get_saves", "add_xsolla_payment"] else "/v2/actions"
            body = json.dumps(game_request(salt, action, data, device, farm)).encode()
            requests.add(body, 1 | (4 if path == "/admin_actions" else 0))
            requests.add(f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {len(body)}\r\n\r\n"
                         .encode() + body, 0)
            reply = server.post(path, body)
            index = GAME_CALLS.index(action)
            replies.add(reply, index)
            replies.add(reply, 128 + (index - 8) % 15)
        for action, data in [("save", record), ("load", "")]:
            body = json.dumps(file_request(salt, action, "fuzz_valley", data, device, farm)).encode()
            requests.add(body, 1 | 4)
            reply = server.post("/admin_actions", body)
            replies.add(reply, GAME_CALLS.index(action))

        backend = Seeds("backend_replies")
        hello = bson({"AppId": "quoffles", "Platform": "Linux", "AppVersion": "1.0", "Timestamp": ("date", 0),
                      "DeviceId": device, "SocialId": None, "BuildNumber": "1", "ProfileId": "p",
                      "ProtoVersion": 1})

        def signed(body, session=""):
            import base64
            return {"sign": base64.b64encode(hmac.new(backend_key, body, "md5").digest()).decode(),
                    "Authorization": session, "Content-Type": "application/octet-stream"}

        reply = server.post("/hello", hello, signed(hello))
        backend.add(reply, BACKEND_READERS["/hello"])
        session = reply.split(b"sid\0", 1)[1][4:].split(b"\0", 1)[0].decode()
        bodies = {
            "/hello": hello,
            "/setsocialid": bson({"timestamp": ("date", 0), "social_id": "gc_1"}),
            "/gettime": bson({"timestamp": ("date", 0)}),
            "/purchases/catalog": bson({"store": "YPay", "with_purchases": True, "timestamp": ("date", 0)}),
            "/purchases/consume": bson({"ProductId": "gold_1", "Receipt": "r", "Currency": "", "Price": 0.0}),
            "/purchases/save": bson({"ProductId": "gold_1", "Currency": "RUB", "Price": 1.0, "Receipt": "r"}),
            "/admin/last-saves": bson({"timestamp": ("date", 0), "count": 5}),
            "/admin/search": bson({"timestamp": ("date", 0), "pattern": "a"}),
            "/admin/save": bson({"timestamp": ("date", 0), "name": "n", "comment": "c", "data": b"\1\0\0\0"}),
            "/admin/load": bson({"id": b"0123456789ab"}),
        }
        for path, body in bodies.items():
            requests.add(bytes([BACKEND_PATHS.index(path)]) + body, 2)
            reply = server.post(path, body, signed(body, session))
            if reply:
                backend.add(reply, BACKEND_READERS[path])
        image = payload_of({path: text for path, text in list(texts.items())[:3]})
        game = {"_id": b"0123456789abcdef", "device_id": device, "social_id": "", "app_version": "1.0",
                "created_at": ("date", 0), "client_timestamp": ("date", 0), "progress": 3, "version": 1,
                "data": image}
        backend.add(bson({"game": game}), 5)
        backend.add(bson({"game": None}), 6)
        backend.add(bson({"data": image}), 8)
        for path in ["/quillby/versions/android.json", "/analytics/visit?event=start&key=k", "/content/catalogue",
                     "/content/part?label=base&index=0"]:
            requests.add(path, 3)
    finally:
        server.close()

    rich = Seeds("rich_text")
    lang = json.loads((ROOT / "content" / "lang" / "en" / "quests.json").read_text())
    samples = [text for text in lang.values() if isinstance(text, str) and "<" in text][:10]
    samples += ["hello <b>bold</b> <size=120%>big</size> <color=#ff8800aa>orange</color>",
                'a <sprite name="Gold"> b<lt>c <size=52>x</size></b></color>', "line\nbreak\u00a0no-break—dash"]
    for index, text in enumerate(samples):
        rich.add(bytes([36 + index, 40 + 13 * index]) + text.encode())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Static-data table generator.
#
# Every static-data table is described by one schema file, "<Class>.table",
# in data/schema/ (the framework's own tables) or data/rows/ (the row tables
# of the features): its members in record order with their types, the table
# file that stores it, the store columns and indexes that its queries select
# on, the native store functions (each one compiled SQL statement with bound
# parameters) and the typed GameDB queries over them. From it this script
# generates, into ${CMAKE_BINARY_DIR}/generated, the row class
# (data/tables/<Class>Fields.h with the members, data/tables/<Class>.h as the
# header callers include), its record decoder and writer with read access to
# members by name, the GameDB queries, the store's C functions
# (<Class>_store.cpp) and the table builder's JSON reader (<Class>_json.cpp).
# Adding a table is adding its schema file; behaviour of its own (cached
# lists, ReadAll, shared rows) goes into an extras header named by the
# schema's "extras" line, which defines `class <Class> : public
# <Class>Fields`, with its .cpp beside it. A table whose preload step is
# listed in data/schema/preload.list joins the start-up preload as soon as
# its schema (or the header the step names) exists. The format of the lines
# is told in data/schema/0_README.table.
#
# Usage: tablegen.py --srcroot DIR --out DIR --prefix data [--query-class GameDB]
#        [--preload FILE] [--list] SCHEMA...

import argparse
import os
import re
import shlex
import sys

# ---------------------------------------------------------------- schema model


class SchemaError(Exception):
    pass


SCALARS = {
    'int': ('std::int32_t', '0'),
    'uint': ('std::uint32_t', '0'),
    'long': ('std::int64_t', '0'),
    'float': ('float', '0.0f'),
    'double': ('double', '0.0'),
    'bool': ('bool', 'false'),
    'string': ('NullableString', None),
}
ARRAYS = {'int[]': 'std::int32_t', 'float[]': 'float', 'bool[]': 'bool', 'string[]': 'NullableString'}

FILE_TYPES = [
    'ACTION_CENTER', 'ACTION_MENU', 'ACTOR_LV_STAT', 'ACTORS', 'ACTORS_STATVIEW', 'ANIM_BLEND_LIST',
    'ANIMATOR_DATA', 'ANALYZE_LOG', 'BAN_TEXT', 'BATTLE_SYSTEM', 'BUFF_BASE', 'CAMERA_SET', 'CAMERA_SHAKE',
    'CASH_SHOP', 'CASH_SHOP_INAPP', 'CHAR_DEVELOP_DATA', 'CHEAT_LIST', 'COLLECTION_DATA', 'CONTENTS_MAP',
    'CUT_SCENE_EVENT_DATA', 'DIMENSION_DATA', 'EMOTION_DATA', 'EXP', 'FIX_REWARD_ITEM', 'FX_MATERIAL',
    'FUSION_DATA', 'GUILD', 'HOUSING', 'INSTANT_DUNGEON', 'ITEM', 'ITEM_DROP_INFO', 'ITEM_STORAGE',
    'ITEM_EXCHANGE', 'LANGUAGE', 'LOADING_SCREEN', 'MENU', 'NPC_FREETALK_DATA', 'NPC_SCENE', 'PARTY_BOARD',
    'PICTORIAL_DATA', 'PK_DATA', 'PRE_LOAD_EFFECT', 'PRIVATE_STORE', 'PVP_DATA', 'QUEST',
    'QUEST_MISSION_ICON_DATA', 'RANKING_SYSTEM', 'UNION_RANKING', 'RECIPE_DATA', 'SCENARIO_STRING',
    'SEASON_PASS', 'SET_EFFECT', 'SHOP', 'SKILL_DATA', 'SM_STONE', 'STRING_DATA', 'SYSTEM_GAMEMACHINE',
    'SYSTEM_VALUE', 'TOWER_CONTENTS_DATA', 'TOWER_DATA', 'UI_OBJECT_CAMERA', 'UI_RESOURCE_BAR',
    'WEATHER_DATA', 'WEBVIEW_URL', 'WORLDMAP', 'INFLUENCER_DATA',
]

NATIVE_PARAM_TYPES = {'int', 'string', 'search', 'lang', 'csv', 'int[]'}
NATIVE_KINDS = {'find', 'begin', 'count', 'exist', 'scalar'}
QUERY_SHAPES = {'row', 'list', 'newlist', 'array', 'number', 'exist', 'exist1', 'text'}
COLUMN_TYPES = {'int': 'INTEGER', 'text': 'TEXT', 'real': 'REAL'}
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')


CPP_KEYWORDS = {
    'alignas', 'alignof', 'and', 'asm', 'auto', 'bool', 'break', 'case', 'catch', 'char', 'class', 'const',
    'constexpr', 'continue', 'decltype', 'default', 'delete', 'do', 'double', 'else', 'enum', 'explicit',
    'export', 'extern', 'false', 'float', 'for', 'friend', 'goto', 'if', 'inline', 'int', 'long', 'mutable',
    'namespace', 'new', 'noexcept', 'not', 'nullptr', 'operator', 'or', 'private', 'protected', 'public',
    'register', 'return', 'short', 'signed', 'sizeof', 'static', 'struct', 'switch', 'template', 'this',
    'throw', 'true', 'try', 'typedef', 'typeid', 'typename', 'union', 'unsigned', 'using', 'virtual', 'void',
    'volatile', 'while', 'xor', 'concept', 'requires', 'char8_t', 'co_await', 'co_yield', 'co_return',
}


class Member:
    def __init__(self, name, type_, getonly, hashed, setter=False, readinto=False):
        self.name, self.type, self.getonly, self.hashed = name, type_, getonly, hashed
        # Set through the class's own Set<name> (which also sets what derives from it).
        self.setter = setter
        # A computed member whose stored value a read into an existing row hands
        # to the class's own Read<name>, in member order (a read that makes the
        # row drops it).
        self.readinto = readinto
        # A member whose name is a C++ keyword gets a trailing underscore in C++;
        # by name (templates, JSON) it keeps its own name.
        self.cname = name + '_' if name in CPP_KEYWORDS else name
        self.kind = None      # scalar, enum, array, list, rec, recarray, reclist, recmap, textmap
        self.cpp = None       # C++ type
        self.elem = None      # element C++ type or record class
        self.default = None


class Param:
    def __init__(self, type_, name):
        self.type, self.name = type_, name


class Native:
    def __init__(self):
        self.name = None
        self.params = []
        self.kind = None
        self.where = None
        self.order = None
        self.select = None
        self.page = None
        self.size64 = False
        self.buffer = False
        self.line = 0


class Query:
    def __init__(self):
        self.name = None
        self.params = []
        self.shape = None
        self.result_row = None
        self.pooled = None
        self.check = None
        self.native = None
        self.args = None
        self.custom = False
        self.line = 0


class Schema:
    def __init__(self, path):
        self.path = path
        self.cls = None
        self.file = None
        self.big = False
        self.extras = None
        self.enums = {}        # name -> [(label, value)]
        self.members = []
        self.columns = []      # (name, sqltype, source) source: member name or '@field'
        self.indexes = []
        self.uniques = []
        self.natives = []
        self.queries = []


def split_params(text, where):
    text = text.strip()
    if not text:
        return []
    out = []
    for part in text.split(','):
        bits = part.split()
        if len(bits) != 2:
            raise SchemaError(f'{where}: parameter "{part.strip()}" must be "<type> <name>"')
        out.append(Param(bits[0], bits[1]))
    return out


SIG = re.compile(r'^(\w+)\s*\(([^)]*)\)\s*(.*)$')


def parse_schema(path):
    s = Schema(path)
    with open(path, encoding='utf-8') as f:
        lines = f.readlines()
    for lineno, raw in enumerate(lines, 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        where = f'{path}:{lineno}'
        word, _, rest = line.partition(' ')
        rest = rest.strip()
        try:
            if word == 'class':
                s.cls = rest
            elif word == 'file':
                if rest not in FILE_TYPES:
                    raise SchemaError(f'{where}: unknown table file {rest}')
                s.file = rest
            elif word == 'big':
                s.big = True
            elif word == 'extras':
                s.extras = rest
            elif word == 'enum':
                toks = rest.split()
                values = []
                for t in toks[1:]:
                    label, _, v = t.partition('=')
                    values.append((label, int(v)))
                s.enums[toks[0]] = values
            elif word == 'member':
                toks = rest.split()
                if len(toks) < 2:
                    raise SchemaError(f'{where}: member needs a name and a type')
                flags = set(toks[2:])
                unknown = flags - {'getonly', 'hashed', 'setter', 'readinto'}
                if unknown:
                    raise SchemaError(f'{where}: unknown member flags {sorted(unknown)}')
                if 'readinto' in flags and 'getonly' not in flags:
                    raise SchemaError(f'{where}: readinto is for computed (getonly) members')
                s.members.append(Member(toks[0], toks[1], 'getonly' in flags, 'hashed' in flags, 'setter' in flags,
                                        'readinto' in flags))
            elif word == 'column':
                toks = rest.split()
                if len(toks) not in (2, 4) or toks[1] not in COLUMN_TYPES:
                    raise SchemaError(f'{where}: column is "<name> <int|text|real> [from <member>|@<field>]"')
                source = toks[0]
                if len(toks) == 4:
                    if toks[2] != 'from':
                        raise SchemaError(f'{where}: expected "from"')
                    source = toks[3]
                s.columns.append((toks[0], toks[1], source))
            elif word == 'index':
                s.indexes.append(rest.split())
            elif word == 'unique':
                s.uniques.append(rest.split())
            elif word == 'native':
                s.natives.append(parse_native(rest, where, lineno))
            elif word == 'query':
                s.queries.append(parse_query(rest, where, lineno))
            else:
                raise SchemaError(f'{where}: unknown line "{word}"')
        except ValueError as e:
            raise SchemaError(f'{where}: {e}')
    if not s.cls:
        if any(l.strip() and not l.strip().startswith('#') for l in lines):
            raise SchemaError(f'{path}: no class line')
        return s  # a file of comments only
    if os.path.basename(path) != s.cls + '.table':
        raise SchemaError(f'{path}: file must be named {s.cls}.table')
    return s


def parse_native(rest, where, lineno):
    n = Native()
    n.line = lineno
    m = SIG.match(rest)
    if not m:
        raise SchemaError(f'{where}: native is "<Function>(<params>) <kind> ..."')
    n.name = m.group(1)
    n.params = split_params(m.group(2), where)
    toks = shlex.split(m.group(3))
    if not toks or toks[0] not in NATIVE_KINDS:
        raise SchemaError(f'{where}: native kind must be one of {sorted(NATIVE_KINDS)}')
    n.kind = toks[0]
    i = 1
    while i < len(toks):
        t = toks[i]
        if t in ('where', 'order', 'select'):
            setattr(n, t, toks[i + 1])
            i += 2
        elif t == 'page':
            n.page = (toks[i + 1], toks[i + 2])
            i += 3
        elif t == 'size64':
            n.size64 = True
            i += 1
        elif t == 'buffer':
            n.buffer = True
            i += 1
        else:
            raise SchemaError(f'{where}: unknown native option "{t}"')
    for p in n.params:
        if p.type not in NATIVE_PARAM_TYPES:
            raise SchemaError(f'{where}: native parameter type {p.type} is not one of {sorted(NATIVE_PARAM_TYPES)}')
    if n.kind == 'scalar' and not n.select:
        raise SchemaError(f'{where}: a scalar native needs select "<sql>"')
    return n


def parse_query(rest, where, lineno):
    q = Query()
    q.line = lineno
    m = SIG.match(rest)
    if not m:
        raise SchemaError(f'{where}: query is "<Name>(<params>) <shape> ... -> <Native>"')
    q.name = m.group(1)
    q.params = split_params(m.group(2), where)
    tail = m.group(3)
    target = None
    if '->' in tail:
        tail, _, target = tail.partition('->')
        target = target.strip()
    toks = tail.split()
    if not toks or toks[0] not in QUERY_SHAPES:
        raise SchemaError(f'{where}: query shape must be one of {sorted(QUERY_SHAPES)}')
    q.shape = toks[0]
    for t in toks[1:]:
        if t == 'custom':
            q.custom = True
        elif t.startswith('pooled='):
            q.pooled = t[len('pooled='):]
        elif t.startswith('check='):
            q.check = t[len('check='):]
            if q.check not in ('itemkeys', 'search'):
                raise SchemaError(f'{where}: check must be itemkeys or search')
        elif q.shape == 'text' and q.result_row is None:
            q.result_row = t
        else:
            raise SchemaError(f'{where}: unknown query option "{t}"')
    if q.shape == 'text' and not q.result_row:
        raise SchemaError(f'{where}: a text query names its result row')
    if not q.custom:
        if not target:
            raise SchemaError(f'{where}: query needs "-> <Native>"')
        mt = re.match(r'^(\w+)\s*(?:\(([^)]*)\))?$', target)
        if not mt:
            raise SchemaError(f'{where}: bad native target "{target}"')
        q.native = mt.group(1)
        if mt.group(2) is not None:
            q.args = [a.strip() for a in mt.group(2).split(',') if a.strip()]
    return q


# ---------------------------------------------------------------- resolution


class Model:
    def __init__(self, schemas, prefix, query_class):
        self.schemas = schemas
        self.prefix = prefix
        self.query_class = query_class
        self.by_class = {}
        self.enum_owner = {}
        for s in schemas:
            if s.cls in self.by_class:
                raise SchemaError(f'{s.path}: class {s.cls} is also described by {self.by_class[s.cls].path}')
            self.by_class[s.cls] = s
            for e in s.enums:
                self.enum_owner[e] = s
        self.natives = {}
        for s in schemas:
            for n in s.natives:
                if n.name in self.natives:
                    raise SchemaError(f'{s.path}:{n.line}: native {n.name} is defined twice')
                self.natives[n.name] = (s, n)
        for s in schemas:
            self.resolve(s)

    def tables_dir(self):
        return self.prefix + '/tables'

    def header(self, cls):
        return f'{self.tables_dir()}/{cls}.h'

    def fields_header(self, cls):
        return f'{self.tables_dir()}/{cls}Fields.h'

    def resolve(self, s):
        names = set()
        for m in s.members:
            if m.name in names:
                raise SchemaError(f'{s.path}: member {m.name} is listed twice')
            names.add(m.name)
            t = m.type
            if t in SCALARS:
                m.kind = 'scalar'
                m.cpp, m.default = SCALARS[t]
            elif t in ARRAYS:
                m.kind = 'array'
                m.elem = ARRAYS[t]
                m.cpp = f'record::Array<{m.elem}>'
            elif t == 'list<int>':
                m.kind = 'list'
                m.elem = 'std::int32_t'
                m.cpp = 'record::Array<std::int32_t>'
            elif t == 'map<string,double>':
                m.kind = 'textmap'
                m.cpp = 'record::Map<std::string, double>'
            elif ':' in t:
                form, _, rc = t.partition(':')
                if rc not in self.by_class:
                    raise SchemaError(f'{s.path}: member {m.name} names record class {rc}, which has no schema')
                m.elem = rc
                if form == 'rec':
                    m.kind, m.cpp = 'rec', f'std::shared_ptr<{rc}>'
                elif form == 'rec[]':
                    m.kind, m.cpp = 'recarray', f'record::RecordArray<{rc}>'
                elif form == 'list<rec>':
                    m.kind, m.cpp = 'reclist', f'record::RecordArray<{rc}>'
                elif form == 'map<int,rec>':
                    m.kind, m.cpp = 'recmap', f'record::Map<std::int32_t, std::shared_ptr<{rc}>>'
                else:
                    raise SchemaError(f'{s.path}: unknown member type {t}')
            elif t in self.enum_owner:
                m.kind = 'enum'
                m.cpp = t
                m.default = f'static_cast<{t}>(0)'
            else:
                raise SchemaError(f'{s.path}: unknown member type {t} of {m.name}')
            if m.hashed and t != 'int':
                raise SchemaError(f'{s.path}: only int members can be hashed')
        if len(s.members) > 249:
            raise SchemaError(f'{s.path}: a record holds at most 249 members')
        cols = {c[0] for c in s.columns}
        for name, _, source in s.columns:
            if not source.startswith('@') and source not in names:
                raise SchemaError(f'{s.path}: column {name} reads member {source}, which the class lacks')
            if not IDENT.match(name):
                raise SchemaError(f'{s.path}: bad column name {name}')
        for group in s.indexes + s.uniques:
            for c in group:
                if c not in cols:
                    raise SchemaError(f'{s.path}: index over unknown column {c}')
        if (s.natives or s.columns) and not s.file:
            raise SchemaError(f'{s.path}: natives and columns need a "file" line')
        for n in s.natives:
            self.check_native(s, n)
        for q in s.queries:
            self.check_query(s, q)

    def check_native(self, s, n):
        ps = n.params
        for i, p in enumerate(ps):
            if p.type == 'int[]':
                if i + 1 >= len(ps) or ps[i + 1].type != 'int':
                    raise SchemaError(f'{s.path}:{n.line}: an int[] parameter is followed by its int count')
        names = {p.name for p in ps}
        for text in (n.where, n.order, n.select):
            for ref in re.findall(r':(\w+)', text or ''):
                if ref not in names:
                    raise SchemaError(f'{s.path}:{n.line}: {n.name} uses :{ref}, which is not a parameter')
        if n.page:
            for ref in n.page:
                if ref not in names:
                    raise SchemaError(f'{s.path}:{n.line}: page parameter {ref} is not a parameter')
        if n.kind != 'begin' and n.page:
            raise SchemaError(f'{s.path}:{n.line}: only begin natives page')

    def check_query(self, s, q):
        if q.custom:
            return
        if q.native not in self.natives:
            raise SchemaError(f'{s.path}:{q.line}: query {q.name} calls {q.native}, which no schema defines')
        ns, n = self.natives[q.native]
        need = {
            'row': ('find',), 'list': ('begin',), 'newlist': ('begin',), 'array': ('begin',),
            'number': ('count', 'scalar'), 'exist': ('find',), 'exist1': ('exist',), 'text': ('find',),
        }[q.shape]
        if n.kind not in need:
            raise SchemaError(f'{s.path}:{q.line}: a {q.shape} query cannot call the {n.kind} native {n.name}')
        if q.shape in ('row', 'list', 'newlist', 'array', 'text') and ns.cls != s.cls:
            raise SchemaError(f'{s.path}:{q.line}: {n.name} writes {ns.cls} rows, not {s.cls}')
        q.args = self.map_args(s, q, n)

    def map_args(self, s, q, n):
        qnames = {p.name: p for p in q.params}
        if q.args is not None:
            args = q.args
        else:
            args = []
            it = iter(q.params)
            for p in n.params:
                if p.type == 'lang':
                    args.append('@lang')
                else:
                    nxt = next(it, None)
                    if nxt is None:
                        raise SchemaError(f'{s.path}:{q.line}: {q.name} has fewer parameters than {n.name}')
                    args.append(nxt.name)
            if next(it, None) is not None:
                raise SchemaError(f'{s.path}:{q.line}: {q.name} has more parameters than {n.name}')
        if len(args) != len(n.params):
            raise SchemaError(f'{s.path}:{q.line}: {q.name} passes {len(args)} values to {n.name}, '
                              f'which takes {len(n.params)}')
        for a, p in zip(args, n.params):
            if a == '@lang':
                if p.type != 'lang':
                    raise SchemaError(f'{s.path}:{q.line}: @lang goes to a lang parameter only')
                continue
            if a not in qnames:
                raise SchemaError(f'{s.path}:{q.line}: {a} is not a parameter of {q.name}')
            qt = qnames[a].type
            ok = {
                'int': qt == 'int' or qt in self.enum_owner,
                'string': qt == 'string', 'search': qt == 'string', 'lang': qt == 'string',
                'csv': qt == 'string[]', 'int[]': qt == 'int[]',
            }[p.type]
            if not ok:
                raise SchemaError(f'{s.path}:{q.line}: {a} ({qt}) cannot go to {p.type} {p.name} of {n.name}')
        return args


# ---------------------------------------------------------------- emit helpers


HEADER = '// Generated by data/codegen/tablegen.py from {src}. Do not edit.\n'


def cstr(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def native_sql(s, n):
    table = f'"{s.cls}"'
    index = {}
    bound = 0
    skip_next = False
    for p in n.params:
        if skip_next:
            skip_next = False
            continue
        bound += 1
        index[p.name] = bound
        if p.type == 'int[]':
            skip_next = True
    where = f' WHERE {n.where}' if n.where else ''
    order = n.order or 'ord'
    if n.kind == 'find':
        sql = f'SELECT record FROM {table}{where} ORDER BY {order} LIMIT 1'
    elif n.kind == 'begin':
        sql = f'SELECT record FROM {table}{where} ORDER BY {order}'
        if n.page:
            sql += f' LIMIT :{n.page[1]} OFFSET :{n.page[0]}'
    elif n.kind == 'count':
        sql = f'SELECT count(*) FROM {table}{where}'
    elif n.kind == 'exist':
        sql = f'SELECT 1 FROM {table}{where} LIMIT 1'
    else:
        sql = n.select.replace('{table}', table)

    def sub(mm):
        return f'?{index[mm.group(1)]}'
    return re.sub(r':(\w+)', sub, sql)


def native_c_params(n):
    out = ['int64_t Handle']
    for p in n.params:
        c = {'int': 'int32_t', 'string': 'const char*', 'search': 'const char*', 'lang': 'const char*',
             'csv': 'const char*', 'int[]': 'const int32_t*'}[p.type]
        out.append(f'{c} {p.name}')
    if n.kind == 'find' or n.buffer:
        out.append('uint8_t* result')
        out.append(('int64_t' if n.size64 else 'int32_t') + ' max_result_buffer_size')
    return out


def native_decl(n):
    return f'int32_t {n.name}({", ".join(native_c_params(n))})'


def row_key(s, n):
    """The table's integer key when the single-row native selects by it
    alone, with it as its one int parameter (the store may then read the row
    by its row id), or None."""
    key = integer_key(s)
    m = re.fullmatch(r'"(\w+)" = :(\w+)', n.where or '')
    if n.kind != 'find' or n.order or not key or not m or m.group(1) != key:
        return None
    if len(n.params) != 1 or n.params[0].type != 'int' or n.params[0].name != m.group(2):
        return None
    return key


def native_body(s, n):
    lines = []
    lines.append(f'extern "C" {native_decl(n)} {{')
    query_args = f'{cstr(s.cls)}, {cstr(native_sql(s, n))}'
    key = row_key(s, n)
    if key:
        query_args += f', {cstr(key)}'
    lines.append(f'  static gds::QuerySpec query{{{query_args}}};')
    lines.append('  gds::Params p;')
    page = n.page or (None, None)
    skip = False
    for i, p in enumerate(n.params):
        if skip:
            skip = False
            continue
        if p.name == page[0]:
            lines.append(f'  p.PageStart({p.name});')
        elif p.name == page[1]:
            lines.append(f'  p.PageCount({p.name});')
        elif p.type == 'int':
            lines.append(f'  p.Int({p.name});')
        elif p.type == 'string':
            lines.append(f'  p.Text({p.name});')
        elif p.type == 'search':
            lines.append(f'  p.Search({p.name});')
        elif p.type == 'lang':
            lines.append(f'  p.Language({p.name});')
        elif p.type == 'csv':
            lines.append(f'  p.TextList({p.name});')
        elif p.type == 'int[]':
            lines.append(f'  p.IntList({p.name}, {n.params[i + 1].name});')
            skip = True
    if n.kind == 'find':
        lines.append('  return gds::Storage::Find(Handle, query, p, result, max_result_buffer_size);')
    elif n.kind == 'begin':
        lines.append('  return gds::Storage::Begin(Handle, query, p);')
    else:
        if n.buffer:
            lines.append('  (void)result;')
            lines.append('  (void)max_result_buffer_size;')
        lines.append('  return gds::Storage::Number(Handle, query, p);')
    lines.append('}')
    return '\n'.join(lines)


def query_cpp_param(model, p):
    if p.type == 'int':
        return f'std::int32_t {p.name}'
    if p.type == 'string':
        return f'const NullableString& {p.name}'
    if p.type == 'string[]':
        return f'const std::vector<NullableString>& {p.name}'
    if p.type == 'int[]':
        return f'std::span<const std::int32_t> {p.name}'
    if p.type in model.enum_owner:
        return f'{p.type} {p.name}'
    raise SchemaError(f'unknown query parameter type {p.type}')


def query_signature(model, s, q, qualified):
    params = [query_cpp_param(model, p) for p in q.params]
    row = f'std::shared_ptr<{s.cls}>'
    rows = f'std::vector<std::shared_ptr<{s.cls}>>'
    ret = 'bool'
    if q.shape == 'row':
        params.append(f'{row}& Out')
    elif q.shape in ('list', 'array'):
        params.append(f'{rows}& Outs')
    elif q.shape == 'newlist':
        ret = rows
    elif q.shape == 'number':
        ret = 'std::int32_t'
    elif q.shape == 'text':
        params.append('NullableString& Out')
    name = f'{model.query_class}::{q.name}' if qualified else q.name
    return ret, f'{name}({", ".join(params)})'


def native_call_args(model, s, q, n, qparams):
    out = [f'GameDB::SQL_DB_HANDLES[static_cast<int>(DB_FILE_TYPE::{model.natives[q.native][0].file})]']
    for a, p in zip(q.args, n.params):
        if a == '@lang':
            out.append('language.c_str_or_null()')
            continue
        qp = qparams[a]
        if p.type in ('string', 'search', 'lang'):
            out.append(f'{a}.c_str_or_null()')
        elif p.type == 'csv':
            out.append(f'{a}_joined.c_str()')
        elif p.type == 'int[]':
            out.append(f'{a}.data()')
        elif qp.type in model.enum_owner:
            out.append(f'static_cast<std::int32_t>({a})')
        else:
            out.append(a)
    return out


def buffer_args(s, n):
    if s.big:
        return 'GameDB::READ_BIG_TEMP_BUFFER.data(), GameDB::READ_TEMP_BIG_BUFFER_LENGTH'
    return 'GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH'


def query_body(model, s, q):
    ns, n = model.natives[q.native]
    qparams = {p.name: p for p in q.params}
    ret, sig = query_signature(model, s, q, True)
    L = [f'{ret} {sig} {{']
    if q.check == 'itemkeys':
        keys = next(p.name for p in q.params if p.type == 'int[]')
        count = next(p.name for p in q.params if p.type == 'int' and p.name != keys)
        L.append(f'  if ({keys}.empty() || {keys}.size() < static_cast<std::size_t>({count})) return false;')
    if q.check == 'search':
        name = next(p.name for p in q.params if p.type == 'string')
        L.append(f'  if ({name}.IsNull() || engine::Utf8::Utf16Length({name}) < 2) return false;')
    if '@lang' in q.args:
        L.append('  const NullableString language = GameDB::ExchangeLanguage();')
    for a, p in zip(q.args, n.params):
        if p.type == 'csv':
            L.append(f'  const std::string {a}_joined = GameDB::JoinComma({a});')
    args = native_call_args(model, s, q, n, qparams)
    big = s.big and n.kind == 'find'
    buf = buffer_args(s, n) if big else 'GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH'
    bufname = 'GameDB::READ_BIG_TEMP_BUFFER' if big else 'GameDB::READ_TEMP_BUFFER'
    call_args = ', '.join(args)
    if n.kind == 'find' or n.buffer:
        call_args += ', ' + buf
    make = f'{s.cls}::{q.pooled}()' if q.pooled else f'std::make_shared<{s.cls}>()'
    cursor_loop = [
        '  for (std::int32_t n = ::GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH); n >= 1;',
        '       n = ::GetQueryResult(GameDB::READ_TEMP_BUFFER.data(), GameDB::READ_TEMP_BUFFER_LENGTH)) {',
        f'    std::shared_ptr<{s.cls}> row = {make};',
        '    GameDB::DecodeRecord(GameDB::READ_TEMP_BUFFER, n, row);',
    ]
    if q.shape == 'row':
        L.append(f'  const std::int32_t n = ::{n.name}({call_args});')
        L.append('  if (n < 1) return false;')
        L.append(f'  GameDB::DecodeRecord({bufname}, n, Out);')
        L.append('  return true;')
    elif q.shape == 'text':
        L.append(f'  const std::int32_t n = ::{n.name}({call_args});')
        L.append('  if (n < 1) return false;')
        L.append(f'  GameDB::DecodeText({bufname}, n, GameDB::{q.result_row}, Out);')
        L.append('  return true;')
    elif q.shape == 'exist':
        L.append(f'  return ::{n.name}({call_args}) >= 1;')
    elif q.shape == 'exist1':
        L.append(f'  return ::{n.name}({call_args}) == 1;')
    elif q.shape == 'number':
        L.append(f'  return ::{n.name}({call_args});')
    elif q.shape == 'list':
        L.append(f'  ::{n.name}({call_args});')
        L.append('  const GameDB::EndQueryGuard guard;')
        L += cursor_loop
        L.append('    Outs.push_back(std::move(row));')
        L.append('  }')
        L.append('  return true;')
    elif q.shape == 'newlist':
        L.append(f'  const std::int32_t count = ::{n.name}({call_args});')
        L.append('  const GameDB::EndQueryGuard guard;')
        L.append(f'  std::vector<std::shared_ptr<{s.cls}>> Outs;')
        L.append('  Outs.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);')
        L += cursor_loop
        L.append('    Outs.push_back(std::move(row));')
        L.append('  }')
        L.append('  return Outs;')
    elif q.shape == 'array':
        L.append(f'  const std::int32_t count = ::{n.name}({call_args});')
        L.append('  const GameDB::EndQueryGuard guard;')
        L.append(f'  Outs = std::vector<std::shared_ptr<{s.cls}>>(count > 0 ? static_cast<std::size_t>(count) : 0);')
        L.append('  if (count <= 0) return false;')
        L.append('  std::size_t i = 0;')
        L += cursor_loop
        L.append('    if (i < Outs.size()) Outs[i] = std::move(row);  // never past the counted rows')
        L.append('    ++i;')
        L.append('  }')
        L.append('  return true;')
    L.append('}')
    return '\n'.join(L)


# ---------------------------------------------------------------- row class files


def read_call(m, start):
    """Code that reads member m into pending local v_<name>."""
    v = f'v_{m.name}'
    st = 'nullptr' if m.getonly else f'(start ? &start->{m.cname} : nullptr)'
    if m.kind in ('scalar', 'enum'):
        return f'{v} = record::Scalar<{m.cpp}>::Read(r);'
    if m.kind == 'array':
        return f'record::ReadArray<{m.elem}>(r, {st}, {v});'
    if m.kind == 'list':
        return f'record::ReadList<{m.elem}>(r, {st}, {v});'
    if m.kind == 'textmap':
        return f'record::ReadTextDoubleMap(r, {st}, {v});'
    if m.kind == 'rec':
        return f'record::ReadNested<{m.elem}>(r, {st}, {v});'
    if m.kind == 'recarray':
        return f'record::ReadRecordArray<{m.elem}>(r, {st}, {v});'
    if m.kind == 'reclist':
        return f'record::ReadRecordList<{m.elem}>(r, {st}, {v});'
    if m.kind == 'recmap':
        return f'record::ReadRecordMap<{m.elem}>(r, {st}, {v});'
    raise SchemaError(m.kind)


def write_call(m):
    val = f'obj->{m.cname}()' if m.getonly else f'obj->{m.cname}'
    if m.kind in ('scalar', 'enum'):
        return f'record::Scalar<{m.cpp}>::Write(w, {val});'
    if m.kind in ('array', 'list'):
        return f'record::WriteArray<{m.elem}>(w, {val});'
    if m.kind == 'textmap':
        return f'record::WriteTextDoubleMap(w, {val});'
    if m.kind == 'rec':
        return f'{m.elem}::Serialize(w, {val}.get());'
    if m.kind in ('recarray', 'reclist'):
        return f'record::WriteRecordArray<{m.elem}>(w, {val});'
    if m.kind == 'recmap':
        return f'record::WriteRecordMap<{m.elem}>(w, {val});'
    raise SchemaError(m.kind)


def emit_fields_header(model, s):
    L = [HEADER.format(src=rel(s.path)), '#pragma once', '']
    L += ['#include <cstdint>', '#include <memory>', '#include <string>', '#include <string_view>',
          '#include <vector>', '', '#include "data/store/NullableString.h"', '#include "data/store/RowBase.h"',
          '#include "data/store/RowTypes.h"']
    enum_headers = sorted({model.fields_header(model.enum_owner[m.type].cls)
                           for m in s.members if m.kind == 'enum' and model.enum_owner[m.type] is not s})
    for h in enum_headers:
        L.append(f'#include "{h}"')
    L.append('')
    L += ['class RecordReader;', 'class RecordWriter;']
    for rc in sorted({m.elem for m in s.members if m.kind in ('rec', 'recarray', 'reclist', 'recmap')}):
        L.append(f'class {rc};')
    L.append(f'class {s.cls};')
    L.append('')
    for ename, values in s.enums.items():
        L.append(f'enum class {ename} : std::int32_t {{')
        for label, v in values:
            L.append(f'  {label} = {v},')
        L.append('};')
        L.append('')
    L.append(f'// The members of a {s.cls} row in record order, and its record codec.')
    L.append(f'class {s.cls}Fields : public RowBase {{')
    L.append(' public:')
    L.append(f'  static constexpr std::string_view ClassName = "{s.cls}";')
    L.append(f'  static constexpr int MemberCount = {len(s.members)};')
    L.append('')
    for m in s.members:
        if m.getonly:
            L.append(f'  // {m.name} ({m.type}) is read through {s.cls}::{m.cname}().')
            continue
        init = f' = {m.default}' if m.default else ''
        L.append(f'  {m.cpp} {m.cname}{init};')
    L.append('')
    L.append('  // Reads one record into `ref`: a null record empties it, an object it')
    L.append('  // holds is overwritten member by member, an empty one gets a new object.')
    L.append(f'  static void Deserialize(RecordReader& r, std::shared_ptr<{s.cls}>& ref);')
    L.append('  // Writes the record of `obj` (the null record for none).')
    L.append(f'  static void Serialize(RecordWriter& w, const {s.cls}* obj);')
    L.append(f'  static std::vector<std::uint8_t> ToRecord(const {s.cls}& obj, bool utf8Strings = false);')
    L.append('')
    L.append('  bool TryGetMemberText(std::string_view name, std::string& out) const override;')
    L.append('  bool TryGetMemberNumber(std::string_view name, double& out) const override;')
    L.append('};')
    return '\n'.join(L) + '\n'


def emit_class_header(model, s):
    L = [HEADER.format(src=rel(s.path)), '#pragma once', '']
    if s.extras:
        L.append(f'#include "{s.extras}"')
    else:
        L.append(f'#include "{model.fields_header(s.cls)}"')
        L.append('')
        L.append(f'class {s.cls} final : public {s.cls}Fields {{}};')
    return '\n'.join(L) + '\n'


def emit_class_cpp(model, s):
    L = [HEADER.format(src=rel(s.path)), f'#include "{model.header(s.cls)}"', '']
    L += ['#include <cstdint>', '#include <memory>', '#include <span>', '#include <string>', '#include <vector>',
          '', '#include "data/store/RecordCodec.h"']
    for rc in sorted({m.elem for m in s.members if m.kind in ('rec', 'recarray', 'reclist', 'recmap')}):
        L.append(f'#include "{model.header(rc)}"')
    real_queries = [q for q in s.queries if not q.custom]
    if real_queries:
        L += ['#include "data/gamedatastorage/GameDataStorage.h"', '#include "data/store/GameDB.h"',
              '#include "engine/core/Utf8.h"']
        if model.query_class != 'GameDB':
            L.append(f'#include "{model.prefix}/{model.query_class}.h"')
            L.append(f'#include "{model.prefix}/{model.query_class}StorageQueries.h"')
    L.append('')
    # Deserialize
    L.append(f'void {s.cls}Fields::Deserialize(RecordReader& r, std::shared_ptr<{s.cls}>& ref) {{')
    L.append('  const int c = r.ReadByte();')
    L.append('  if (c == RecordReader::kNullObject) {')
    L.append('    ref.reset();')
    L.append('    return;')
    L.append('  }')
    L.append('  RecordReader::CheckMemberCount(ClassName, MemberCount, c);')
    if not s.members:
        L.append('  if (!ref) ref = std::make_shared<' + s.cls + '>();')
        L.append('}')
    else:
        L.append(f'  {s.cls}* start = ref.get();')
        L.append('  (void)start;')
        for m in s.members:
            L.append(f'  record::Pending<{m.cpp}> v_{m.name};')
        L.append('  do {')
        for i, m in enumerate(s.members):
            L.append(f'    if (c <= {i}) break;')
            L.append(f'    {read_call(m, "start")}')
        L.append('  } while (false);')
        L.append('  if (!start) {')
        L.append(f'    ref = std::make_shared<{s.cls}>();')
        L.append('    start = ref.get();')
        for m in s.members:
            if m.getonly:
                continue
            L.append(f'    start->{m.cname} = v_{m.name} ? std::move(*v_{m.name}) : {m.cpp}{{}};')
        L.append('    return;')
        L.append('  }')
        for m in s.members:
            if m.readinto:
                L.append(f'  if (v_{m.name}) start->Read{m.name}(std::move(*v_{m.name}));')
            if m.getonly:
                continue
            L.append(f'  if (v_{m.name}) start->{m.cname} = std::move(*v_{m.name});')
        L.append('}')
    L.append('')
    # Serialize
    L.append(f'void {s.cls}Fields::Serialize(RecordWriter& w, const {s.cls}* obj) {{')
    L.append('  if (!obj) {')
    L.append('    w.WriteByte(RecordReader::kNullObject);')
    L.append('    return;')
    L.append('  }')
    L.append('  w.WriteByte(static_cast<std::uint8_t>(MemberCount));')
    for m in s.members:
        L.append(f'  {write_call(m)}')
    L.append('}')
    L.append('')
    L.append(f'std::vector<std::uint8_t> {s.cls}Fields::ToRecord(const {s.cls}& obj, bool utf8Strings) {{')
    L.append('  RecordWriter w(utf8Strings ? RecordWriter::StringForm::Utf8 : RecordWriter::StringForm::Utf16);')
    L.append('  Serialize(w, &obj);')
    L.append('  return w.Take();')
    L.append('}')
    L.append('')
    # Member access by name
    L.append(f'bool {s.cls}Fields::TryGetMemberText(std::string_view name, std::string& out) const {{')
    L.append(f'  const auto& self = static_cast<const {s.cls}&>(*this);')
    L.append('  (void)self;')
    for m in s.members:
        val = f'self.{m.cname}()' if m.getonly else f'self.{m.cname}'
        if m.kind == 'scalar' and m.type == 'string':
            # A none text gives nothing, as an unknown name does.
            L.append(f'  if (name == "{m.name}") {{')
            L.append(f'    if ({val}.IsNull()) return false;')
            L.append(f'    out = record::Text({val});')
            L.append('    return true;')
            L.append('  }')
        elif m.kind in ('scalar', 'enum'):
            L.append(f'  if (name == "{m.name}") {{')
            L.append(f'    out = record::Text({val});')
            L.append('    return true;')
            L.append('  }')
        else:
            L.append(f'  if (name == "{m.name}") {{')
            L.append('    out.clear();  // collections have no plain text form')
            L.append('    return true;')
            L.append('  }')
    L.append('  (void)out;')
    L.append('  return false;')
    L.append('}')
    L.append('')
    L.append(f'bool {s.cls}Fields::TryGetMemberNumber(std::string_view name, double& out) const {{')
    L.append(f'  const auto& self = static_cast<const {s.cls}&>(*this);')
    L.append('  (void)self;')
    for m in s.members:
        val = f'self.{m.cname}()' if m.getonly else f'self.{m.cname}'
        if m.kind == 'scalar' and m.type == 'string':
            expr = f'record::NumberOfText({val})'
        elif m.kind == 'scalar':
            expr = f'static_cast<double>({val})'
        elif m.kind == 'enum':
            expr = f'static_cast<double>(static_cast<std::int32_t>({val}))'
        else:
            continue
        L.append(f'  if (name == "{m.name}") {{')
        L.append(f'    out = {expr};')
        L.append('    return true;')
        L.append('  }')
    L.append('  (void)out;')
    L.append('  return false;')
    L.append('}')
    for q in real_queries:
        L.append('')
        L.append(query_body(model, s, q))
    return '\n'.join(L) + '\n'


def emit_store_cpp(model, s):
    L = [HEADER.format(src=rel(s.path)), '#include <cstdint>', '',
         '#include "data/gamedatastorage/StorageQuery.h"']
    if model.query_class == 'GameDB':
        L.append('#include "data/gamedatastorage/GameDataStorage.h"')
    else:
        L.append(f'#include "{model.prefix}/{model.query_class}StorageQueries.h"')
    for n in s.natives:
        L.append('')
        L.append(native_body(s, n))
    return '\n'.join(L) + '\n'


# ---------------------------------------------------------------- JSON reader (table builder)


def json_read(m, target):
    if m.hashed:
        return f'tablecodec::ReadHashedKey(value, {target}, ctx);'
    if m.kind == 'enum':
        return f'tablecodec::ReadEnum(value, {target}, ctx, k{m.type}Names);'
    if m.kind in ('rec', 'recarray', 'reclist', 'recmap'):
        fn = {'rec': 'ReadRecord', 'recarray': 'ReadRecordArray', 'reclist': 'ReadRecordArray',
              'recmap': 'ReadRecordMap'}[m.kind]
        lam = (f'[](const nlohmann::json& e, {m.elem}& r, const tablecodec::Context& c) '
               '{ tablecodec::FromJson(e, r, c); }')
        return f'tablecodec::{fn}<{m.elem}>(value, {target}, ctx, {lam});'
    return f'tablecodec::Read(value, {target}, ctx);'


def emit_json_cpp(model, s):
    L = [HEADER.format(src=rel(s.path)), '#include <nlohmann/json.hpp>', '',
         f'#include "{model.header(s.cls)}"', '#include "data/tablecodec/JsonFields.h"',
         f'#include "{model.prefix}/TableJson.h"']
    for rc in sorted({m.elem for m in s.members if m.kind in ('rec', 'recarray', 'reclist', 'recmap')}):
        L.append(f'#include "{model.header(rc)}"')
    L.append('')
    enums = sorted({m.type for m in s.members if m.kind == 'enum'})
    L.append('namespace {')
    for e in enums:
        values = model.enum_owner[e].enums[e]
        pairs = ', '.join(f'{{"{label}", {v}}}' for label, v in values)
        L.append(f'const tablecodec::EnumNames k{e}Names = {{{pairs}}};')
    L.append('}  // namespace')
    L.append('')
    L.append('namespace tablecodec {')
    L.append('')
    L.append(f'void FromJson(const nlohmann::json& j, {s.cls}& row, const Context& parent) {{')
    L.append(f'  const Context ctx = parent.Enter("{s.cls}");')
    L.append('  if (!j.is_object()) ctx.Fail("a row is a JSON object");')
    L.append('  for (const auto& [name, value] : j.items()) {')
    L.append('    if (!name.empty() && name[0] == \'@\') continue;  // a store column of its own')
    for m in s.members:
        if m.getonly:
            L.append(f'    if (name == "{m.name}") ctx.Fail("{m.name} is computed and cannot be given");')
            continue
        L.append(f'    if (name == "{m.name}") {{')
        if m.setter:
            L.append(f'      decltype(row.{m.cname}) read{{}};')
            L.append(f'      {json_read(m, "read")}')
            L.append(f'      row.Set{m.name}(std::move(read));')
        else:
            L.append(f'      {json_read(m, "row." + m.cname)}')
        L.append('      continue;')
        L.append('    }')
    L.append('    ctx.Fail("unknown member " + name);')
    L.append('  }')
    L.append('}')
    L.append('')
    if s.file:
        L.append(f'EncodedRow Encode_{s.cls}(const nlohmann::json& j, bool utf8Strings, const Context& ctx) {{')
        L.append(f'  auto row = std::make_shared<{s.cls}>();')
        L.append('  FromJson(j, *row, ctx);')
        L.append('  EncodedRow out;')
        L.append(f'  out.record = {s.cls}::ToRecord(*row, utf8Strings);')
        for name, _, source in s.columns:
            if source.startswith('@'):
                L.append(f'  out.columns.push_back(ExtraColumn(j, "{source}", ctx));')
            else:
                src = next(m for m in s.members if m.name == source)
                L.append(f'  out.columns.push_back(Column(row->{src.cname}));')
        L.append('  return out;')
        L.append('}')
        L.append('')
    L.append('}  // namespace tablecodec')
    return '\n'.join(L) + '\n'


def integer_key(s):
    """The column that holds the table's integer key: the first unique column
    of its own filled from an integer member (never null), or None."""
    members = {m.name: m for m in s.members}
    for name, sqltype, source in s.columns:
        member = members.get(source)
        if sqltype != 'int' or not member or member.type not in ('int', 'uint', 'long'):
            continue
        if [name] in s.uniques:
            return name
    return None


def quoted_list(group):
    return ', '.join(f'"{c}"' for c in group)


def table_ddl(s):
    # A table keyed by an integer stores its rows under that key (the key is
    # the table's INTEGER PRIMARY KEY): a lookup by key walks one b-tree, and
    # the key stays unique. The source order ("ord") then has an index of its
    # own, and every other index ends in ord, so that rows selected by an
    # index come in source order as they do where ord is the row's own id.
    # The queries are the same for both layouts.
    key = integer_key(s)
    cols = ', '.join(f'"{n}" {COLUMN_TYPES[t]}' for n, t, _ in s.columns if n != key)
    if key:
        head = f'"{key}" INTEGER PRIMARY KEY, ord INTEGER NOT NULL'
        tail = ', ord'
    else:
        head = 'ord INTEGER PRIMARY KEY'
        tail = ''
    sql = [f'CREATE TABLE "{s.cls}" ({head}, record BLOB NOT NULL' + (f', {cols}' if cols else '') + ');']
    if key:
        sql.append(f'CREATE INDEX "{s.cls}_ord" ON "{s.cls}" (ord);')
    for i, group in enumerate(s.indexes):
        sql.append(f'CREATE INDEX "{s.cls}_i{i}" ON "{s.cls}" ({quoted_list(group)}{tail});')
    for i, group in enumerate(s.uniques):
        if group != [key]:
            sql.append(f'CREATE UNIQUE INDEX "{s.cls}_u{i}" ON "{s.cls}" ({quoted_list(group)});')
    return ' '.join(sql)


def emit_table_json_header(model):
    L = [HEADER.format(src='the table schemas'), '#pragma once', '',
         '#include <nlohmann/json_fwd.hpp>', '', '#include "data/tablecodec/JsonFields.h"', '']
    for s in model.schemas:
        L.append(f'class {s.cls};')
    L.append('')
    L.append('namespace tablecodec {')
    for s in model.schemas:
        L.append(f'void FromJson(const nlohmann::json& j, {s.cls}& row, const Context& parent);')
    for s in model.schemas:
        if s.file:
            L.append(f'EncodedRow Encode_{s.cls}(const nlohmann::json& j, bool utf8Strings, const Context& ctx);')
    L.append('}  // namespace tablecodec')
    return '\n'.join(L) + '\n'


def emit_codecs_cpp(model, set_name):
    L = [HEADER.format(src='the table schemas'), '#include "data/tablecodec/TableCodecRegistry.h"',
         f'#include "{model.prefix}/TableJson.h"', '']
    L.append('namespace tablecodec {')
    L.append('')
    L.append(f'void Register{set_name}Tables(TableCodecRegistry& registry) {{')
    for s in model.schemas:
        if not s.file:
            continue
        cols = ', '.join(f'"{n}"' for n, _, _ in s.columns)
        uniques = ', '.join('{' + ', '.join(f'"{c}"' for c in g) + '}' for g in s.uniques)
        L.append('  registry.Add(TableCodec{')
        L.append(f'      "{s.cls}", DB_FILE_TYPE::{s.file}, {"true" if s.big else "false"},')
        L.append(f'      {cstr(table_ddl(s))},')
        L.append(f'      {{{cols}}},')
        L.append(f'      {{{uniques}}},')
        L.append(f'      &Encode_{s.cls}}});')
    L.append('}')
    L.append('')
    L.append('}  // namespace tablecodec')
    return '\n'.join(L) + '\n'


# ---------------------------------------------------------------- set-wide files


def emit_row_decls(model):
    L = [HEADER.format(src='the table schemas'), '#pragma once', '', '#include <cstdint>', '']
    for s in model.schemas:
        L.append(f'class {s.cls};')
    for e in sorted(model.enum_owner):
        L.append(f'enum class {e} : std::int32_t;')
    return '\n'.join(L) + '\n'


def emit_queries_inc(model):
    L = ['// Generated by data/codegen/tablegen.py from the table schemas. Do not edit.',
         f'// The typed queries, included inside class {model.query_class}.', '']
    for s in model.schemas:
        qs = s.queries
        if not qs:
            continue
        L.append(f'// {s.cls}' + (f' ({s.file})' if s.file else ''))
        for q in qs:
            ret, sig = query_signature(model, s, q, False)
            L.append(f'static {ret} {sig};')
        L.append('')
    return '\n'.join(L) + '\n'


def emit_storage_queries_h(model):
    L = [HEADER.format(src='the table schemas'), '#pragma once', '', '#include <stdint.h>', '',
         '#ifdef __cplusplus', 'extern "C" {', '#endif', '']
    for s in model.schemas:
        if not s.natives:
            continue
        L.append(f'/* {s.cls} ({s.file}) */')
        for n in s.natives:
            L.append(native_decl(n) + ';')
        L.append('')
    L += ['#ifdef __cplusplus', '}', '#endif']
    return '\n'.join(L) + '\n'


def emit_query_class_h(model):
    L = [HEADER.format(src='the table schemas'), '#pragma once', '', '#include <cstdint>', '#include <memory>',
         '#include <span>', '#include <vector>', '', '#include "data/store/NullableString.h"',
         f'#include "{model.prefix}/RowDecls.h"', '',
         f'// Typed queries over the tables of this set, on GameDB\'s handles and buffers.',
         f'class {model.query_class} {{', ' public:',
         f'#include "{model.prefix}/{model.query_class}Queries.inc"', '};']
    return '\n'.join(L) + '\n'


def emit_preload(model, preload_path, srcroot):
    readall, clear = [], []
    with open(preload_path, encoding='utf-8') as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            toks = line.split()
            if toks[0] == 'readall' and len(toks) == 4:
                readall.append((toks[1], toks[2], toks[3]))
            elif toks[0] == 'clear' and len(toks) == 3:
                clear.append((toks[1], toks[1], toks[2]))
            else:
                raise SchemaError(f'{preload_path}:{lineno}: expected "readall <log> <call> <header>" '
                                  'or "clear <call> <header>"')
    generated = {model.header(s.cls) for s in model.schemas}

    for _, _, header in readall + clear:
        if header not in generated and not os.path.exists(os.path.join(srcroot, header)):
            raise SchemaError(f'{preload_path}: {header} names no header of the client')

    headers = sorted({h for _, _, h in readall + clear})
    L = [HEADER.format(src=rel(preload_path)), '#include "data/store/GameDBPreload.h"', '']
    for h in headers:
        L.append(f'#include "{h}"')
    L.append('')

    def table(name, steps):
        out = [f'std::vector<GameDBPreload::Step>& GameDBPreload::{name}() {{',
               '  static std::vector<Step> steps = {']
        for log, call, _ in steps:
            out.append(f'      {{"{log}", [] {{ {call}(); }}}},')
        out += ['  };', '  return steps;', '}']
        return out
    L += table('ReadAllSteps', readall)
    L.append('')
    L += table('ClearSteps', clear)
    return '\n'.join(L) + '\n'


# ---------------------------------------------------------------- driver

SRCROOT = '.'


def rel(path):
    try:
        return os.path.relpath(path, SRCROOT)
    except ValueError:
        return path


def outputs(model, preload):
    files = []
    t = model.tables_dir()
    for s in model.schemas:
        files += [f'{t}/{s.cls}Fields.h', f'{t}/{s.cls}.h', f'{t}/{s.cls}.cpp', f'{t}/{s.cls}_json.cpp']
        if s.natives:
            files.append(f'{t}/{s.cls}_store.cpp')
    p = model.prefix
    files += [f'{p}/RowDecls.h', f'{p}/{model.query_class}Queries.inc', f'{p}/TableJson.h', f'{p}/TableCodecs.cpp']
    if model.query_class == 'GameDB':
        files.append(f'{p}/GameDataStorageQueries.h')
        files.append(f'{p}/GameDBRowDecls.h')
    else:
        files.append(f'{p}/{model.query_class}.h')
        files.append(f'{p}/{model.query_class}StorageQueries.h')
    if preload:
        files.append(f'{p}/GameDBPreloadSteps.cpp')
    return files


def write(out_dir, relpath, text):
    path = os.path.join(out_dir, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    global SRCROOT
    ap = argparse.ArgumentParser(description='static-data table generator')
    ap.add_argument('--srcroot', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('--prefix', default='data')
    ap.add_argument('--query-class', default='GameDB')
    ap.add_argument('--set-name', default='Production')
    ap.add_argument('--preload')
    ap.add_argument('--list', action='store_true', help='print the files that would be written')
    ap.add_argument('schemas', nargs='*')
    a = ap.parse_args()
    SRCROOT = a.srcroot
    try:
        schemas = [parse_schema(p) for p in sorted(a.schemas, key=os.path.basename)]
        schemas = [s for s in schemas if s.cls]
        model = Model(schemas, a.prefix, a.query_class)
        files = outputs(model, a.preload)
        if a.list:
            print(';'.join(os.path.join(a.out, f) for f in files))
            return 0
        t = model.tables_dir()
        for s in schemas:
            write(a.out, f'{t}/{s.cls}Fields.h', emit_fields_header(model, s))
            write(a.out, f'{t}/{s.cls}.h', emit_class_header(model, s))
            write(a.out, f'{t}/{s.cls}.cpp', emit_class_cpp(model, s))
            write(a.out, f'{t}/{s.cls}_json.cpp', emit_json_cpp(model, s))
            if s.natives:
                write(a.out, f'{t}/{s.cls}_store.cpp', emit_store_cpp(model, s))
        p = model.prefix
        write(a.out, f'{p}/RowDecls.h', emit_row_decls(model))
        write(a.out, f'{p}/{model.query_class}Queries.inc', emit_queries_inc(model))
        write(a.out, f'{p}/TableJson.h', emit_table_json_header(model))
        write(a.out, f'{p}/TableCodecs.cpp', emit_codecs_cpp(model, a.set_name))
        if model.query_class == 'GameDB':
            write(a.out, f'{p}/GameDataStorageQueries.h', emit_storage_queries_h(model))
            write(a.out, f'{p}/GameDBRowDecls.h', f'#pragma once\n#include "{p}/RowDecls.h"\n')
        else:
            write(a.out, f'{p}/{model.query_class}.h', emit_query_class_h(model))
            write(a.out, f'{p}/{model.query_class}StorageQueries.h', emit_storage_queries_h(model))
        if a.preload:
            write(a.out, f'{p}/GameDBPreloadSteps.cpp', emit_preload(model, a.preload, a.srcroot))
    except SchemaError as e:
        print(f'tablegen: {e}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())

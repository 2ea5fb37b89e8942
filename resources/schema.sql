-- The record database: one empty copy is shipped as dat/tmdb/0001.dat and copied to oprecord.mdb on the
-- first start. No keys or constraints: the program never relies on them.
-- Date-time columns hold local time as 'YYYY-MM-DD HH:MM:SS' text, so that julianday() reads them and
-- text order is time order. Seconds columns hold seconds since 1970-01-01 00:00 UTC.

CREATE TABLE tb_rawdata (
    f_id INTEGER,
    f_data BLOB
);

CREATE TABLE tb_op_login (
    f_sessionid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER
);

CREATE TABLE tb_op_video (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_filename TEXT,
    f_startpos INTEGER,
    f_endpos INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER,
    f_result INTEGER,
    f_desc TEXT
);

CREATE TABLE tb_op_tm (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER,
    f_result INTEGER
);

CREATE TABLE tb_op_tm_detail (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);

CREATE TABLE tb_op_test (
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_score INTEGER,
    f_jifen INTEGER
);

CREATE TABLE tb_st_tm (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_status INTEGER
);

CREATE TABLE tb_st_tmmethod (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);

CREATE TABLE tb_st_test (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_score INTEGER
);

CREATE TABLE tb_st_video (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_filename TEXT,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_startpos INTEGER,
    f_endpos INTEGER,
    f_status INTEGER
);

CREATE TABLE tb_testerror (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_tmid INTEGER,
    f_lastchange INTEGER
);

CREATE TABLE tb_randomtest (
    f_kmid INTEGER,
    f_testid INTEGER,
    f_tmindex INTEGER,
    f_tmid INTEGER,
    f_jifen INTEGER
);

CREATE TABLE tb_localversion (
    f_filename TEXT,
    f_path TEXT,
    f_version INTEGER
);

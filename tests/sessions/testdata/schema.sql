CREATE TABLE sessions (
  id TEXT PRIMARY KEY,
  title TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  kind TEXT NOT NULL DEFAULT 'chat',
  role_id TEXT NOT NULL DEFAULT 'generalist'
, total_tokens INTEGER DEFAULT 0, summary TEXT, summary_until_id INTEGER, fork_parent_session_id TEXT, fork_parent_message_id INTEGER, fork_parent_message_index INTEGER, active_skill_name TEXT, active_skill_instruction TEXT, active_skill_updated_at TEXT);
CREATE TABLE session_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  session_id TEXT NOT NULL,
  role TEXT NOT NULL,
  content TEXT,
  tool_log TEXT,
  citations TEXT,
  tool_results TEXT,
  created_at TEXT NOT NULL,
  input_kind TEXT NOT NULL DEFAULT 'message', display_message TEXT, model TEXT, role_id TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE
);
CREATE TABLE sqlite_sequence(name,seq);
CREATE INDEX idx_session_messages_session_id ON session_messages(session_id);
CREATE INDEX idx_sessions_updated_at ON sessions(updated_at);
CREATE TABLE workspace_session_settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE session_roles (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  prompt TEXT NOT NULL,
  icon TEXT NOT NULL DEFAULT 'user-round',
  preset_managed INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  deleted_at TEXT
);
CREATE INDEX idx_session_roles_updated_at ON session_roles(updated_at);
CREATE TABLE agent_runs (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  status TEXT NOT NULL,
  goal TEXT,
  user_turn_id TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  started_at TEXT,
  ended_at TEXT,
  last_error TEXT,
  model_info_json TEXT,
  active_plan_json TEXT,
  trust_meta_json TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE
);
CREATE INDEX idx_agent_runs_session_id ON agent_runs(session_id);
CREATE INDEX idx_agent_runs_updated_at ON agent_runs(updated_at);
CREATE TABLE agent_events (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  run_id TEXT NOT NULL,
  seq INTEGER NOT NULL,
  type TEXT NOT NULL,
  payload_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE UNIQUE INDEX idx_agent_events_run_seq ON agent_events(run_id, seq);
CREATE INDEX idx_agent_events_run_id ON agent_events(run_id);
CREATE TABLE agent_core_snapshots (
  run_id TEXT PRIMARY KEY,
  snapshot_json TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE TABLE agent_core_effects (
  run_id TEXT NOT NULL,
  effect_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  status TEXT NOT NULL,
  effect_json TEXT NOT NULL,
  result_json TEXT,
  issued_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  completed_at TEXT,
  PRIMARY KEY (run_id, effect_id),
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_agent_core_effects_run_status ON agent_core_effects(run_id, status);
CREATE TABLE agent_core_events (
  run_id TEXT NOT NULL,
  event_id TEXT NOT NULL,
  turn_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  message TEXT,
  payload_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (run_id, event_id),
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_agent_core_events_run_created ON agent_core_events(run_id, created_at);
CREATE TABLE artifacts (
  id TEXT PRIMARY KEY,
  run_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  title TEXT,
  payload_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  path TEXT,
  status TEXT,
  content_hash TEXT,
  size_bytes INTEGER,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_artifacts_run_id ON artifacts(run_id);
CREATE TABLE write_proposals (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  run_id TEXT NOT NULL,
  path TEXT NOT NULL,
  content TEXT NOT NULL,
  diff_preview TEXT NOT NULL,
  base_content TEXT,
  status TEXT NOT NULL,
  created_at TEXT NOT NULL,
  applied_at TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_write_proposals_session_id ON write_proposals(session_id);
CREATE INDEX idx_write_proposals_run_id ON write_proposals(run_id);
CREATE TABLE session_compactions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  session_id TEXT NOT NULL,
  summary TEXT NOT NULL,
  first_kept_message_id INTEGER NOT NULL,
  tokens_before INTEGER NOT NULL,
  model TEXT NOT NULL,
  usage_json TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE,
  FOREIGN KEY (first_kept_message_id) REFERENCES session_messages(id)
);
CREATE INDEX idx_session_compactions_latest ON session_compactions(session_id, id DESC);
CREATE INDEX idx_sessions_kind ON sessions(kind);
CREATE TABLE schedule_definitions (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  name TEXT NOT NULL,
  goal TEXT NOT NULL,
  model TEXT NOT NULL DEFAULT '',
  reasoning_effort TEXT,
  prompt TEXT NOT NULL DEFAULT '',
  skill_name TEXT,
  cron_expr TEXT,
  run_at TEXT,
  timezone TEXT NOT NULL,
  enabled INTEGER NOT NULL DEFAULT 1,
  next_run_at TEXT,
  last_run_at TEXT,
  last_error TEXT,
  failure_count INTEGER NOT NULL DEFAULT 0,
  backoff_until TEXT,
  lease_owner TEXT,
  lease_until TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL, notify TEXT NOT NULL DEFAULT 'all', notify_channel TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE
);
CREATE INDEX idx_schedule_definitions_session_id ON schedule_definitions(session_id);
CREATE INDEX idx_schedule_definitions_due ON schedule_definitions(enabled, next_run_at);
CREATE TABLE schedule_runs (
  id TEXT PRIMARY KEY,
  schedule_id TEXT NOT NULL,
  run_id TEXT,
  status TEXT NOT NULL,
  started_at TEXT NOT NULL,
  ended_at TEXT,
  error_message TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (schedule_id) REFERENCES schedule_definitions(id) ON DELETE CASCADE
);
CREATE INDEX idx_schedule_runs_schedule_id ON schedule_runs(schedule_id);
CREATE INDEX idx_schedule_runs_started_at ON schedule_runs(started_at DESC);
CREATE TABLE subagent_tasks (
  id TEXT PRIMARY KEY,
  parent_run_id TEXT NOT NULL,
  session_id TEXT NOT NULL,
  parent_turn_id TEXT NOT NULL,
  parent_tool_call_id TEXT NOT NULL,
  task_id TEXT NOT NULL,
  attempt INTEGER NOT NULL,
  child_run_id TEXT NOT NULL,
  status TEXT NOT NULL,
  task_json TEXT NOT NULL,
  inherited_snapshot_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL, result_json TEXT,
  UNIQUE (parent_run_id, parent_turn_id, parent_tool_call_id, task_id, attempt),
  FOREIGN KEY (parent_run_id) REFERENCES agent_runs(id) ON DELETE CASCADE,
  FOREIGN KEY (child_run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_subagent_tasks_parent ON subagent_tasks(parent_run_id, parent_turn_id, parent_tool_call_id);
CREATE INDEX idx_subagent_tasks_child_run ON subagent_tasks(child_run_id);
CREATE TABLE file_event_triggers (
  id TEXT PRIMARY KEY,
  session_id TEXT NOT NULL,
  name TEXT NOT NULL,
  goal TEXT NOT NULL,
  watch_path TEXT NOT NULL,
  event_mask_json TEXT NOT NULL,
  debounce_ms INTEGER NOT NULL DEFAULT 1500,
  rescan_interval_sec INTEGER NOT NULL DEFAULT 300,
  enabled INTEGER NOT NULL DEFAULT 1,
  pending_events INTEGER NOT NULL DEFAULT 0,
  last_event_at TEXT,
  last_rescan_at TEXT,
  last_watermark TEXT,
  last_run_at TEXT,
  last_error TEXT,
  lease_owner TEXT,
  lease_until TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE
);
CREATE INDEX idx_file_event_triggers_session_id ON file_event_triggers(session_id);
CREATE INDEX idx_file_event_triggers_due ON file_event_triggers(enabled, pending_events, updated_at);
CREATE TABLE file_event_trigger_runs (
  id TEXT PRIMARY KEY,
  trigger_id TEXT NOT NULL,
  run_id TEXT,
  status TEXT NOT NULL,
  source TEXT NOT NULL,
  started_at TEXT NOT NULL,
  ended_at TEXT,
  error_message TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (trigger_id) REFERENCES file_event_triggers(id) ON DELETE CASCADE
);
CREATE INDEX idx_file_event_trigger_runs_trigger_id ON file_event_trigger_runs(trigger_id, started_at DESC);
CREATE TABLE file_event_trigger_events (
  id TEXT PRIMARY KEY,
  trigger_id TEXT NOT NULL,
  source TEXT NOT NULL,
  detected_at TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (trigger_id) REFERENCES file_event_triggers(id) ON DELETE CASCADE
);
CREATE INDEX idx_file_event_trigger_events_detected_at ON file_event_trigger_events(detected_at DESC, source);
CREATE INDEX idx_file_event_trigger_events_trigger_id ON file_event_trigger_events(trigger_id, detected_at DESC);
CREATE TABLE workflow_nodes (
  run_id TEXT NOT NULL,
  node_id TEXT NOT NULL,
  node_type TEXT NOT NULL,
  config_json TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'pending',
  output_json TEXT,
  started_at TEXT,
  ended_at TEXT,
  position INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (run_id, node_id),
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_workflow_nodes_run_id ON workflow_nodes(run_id, position);
CREATE TABLE workflow_edges (
  run_id TEXT NOT NULL,
  edge_id TEXT NOT NULL,
  from_node TEXT NOT NULL,
  to_node TEXT NOT NULL,
  condition_expr TEXT,
  position INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (run_id, edge_id),
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_workflow_edges_run_id ON workflow_edges(run_id, position);
CREATE TABLE run_checkpoints (
  id TEXT PRIMARY KEY,
  run_id TEXT NOT NULL,
  node_id TEXT NOT NULL,
  state_snapshot_json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE
);
CREATE INDEX idx_run_checkpoints_run_id ON run_checkpoints(run_id, created_at ASC);
CREATE UNIQUE INDEX idx_artifacts_run_path ON artifacts(run_id, path) WHERE path IS NOT NULL;

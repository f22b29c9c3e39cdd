#pragma once
// Main window of crivex: the customer's identification, the query kind, the bureau's answer
// in an embedded browser, and the hand-over to the updater.

#include "creditquery/ClienteEstacao.h"
#include "creditquery/EnderecoScpc.h"
#include "platform/forms/Form.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTcpSocket;
class QToolButton;
class QWebEngineProfile;
class QWebEngineView;
class QVBoxLayout;
class TDm;
class TFConf;

class TFCONSULTASCPCSocket : public zforms::Form {
    Q_OBJECT
public:
    // argumentos: the command line as started (argument 1 is the launch token).
    TFCONSULTASCPCSocket(TDm &dm, const QStringList &argumentos, QWidget *parent = nullptr);
    ~TFCONSULTASCPCSocket() override;

    // The launch token was wrong or missing: the program must end without running.
    bool LancamentoRecusado() const { return lancamentoRecusado_; }
    // The company and customer found for this workstation (codes as text).
    const ClienteEstacao &Atual() const { return atual_; }

    // What the next query sends, as the fields hold it now.
    CamposConsulta CamposAtuais() const;

    void TelaCompacta();
    void TelaCompleta();

    // Where the updater is looked for; the running program's folder unless set.
    void SetPastaAtualizador(const QString &pasta) { pastaAtualizador_ = pasta; }

    void ConsultarClick();
    void SairClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ConectarClick();
    void DesconectarClick();

signals:
    // The updater was started; the program ends.
    void AtualizadorIniciado();

protected:
    void FormShow() override;
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormClose(zforms::CloseAction &action) override;

private:
    void CriaCabecalho(QVBoxLayout *layout);
    void CriaPainelBase();
    void CriaPainelOculto();
    void CriaConexaoInerte();
    void LocalizaCliente();
    void CarregaCredenciais();
    void Navega(const QByteArray &endereco);
    QLineEdit *CriaCampo(QWidget *pai, const QString &nome, const QString &rotulo, int limite,
                         int largura);
    void Posiciona(QWidget *campo, int x, int y, int xRotulo, int yRotulo);

    TDm &dm_;
    ClienteEstacao atual_;
    bool lancamentoRecusado_ = false;
    bool mostrada_ = false;
    QString pastaAtualizador_;
    TFConf *conf_ = nullptr;
    QWebEngineProfile *perfil_ = nullptr;

public:
    // Controls, named as their objectName.
    QLabel *Image1 = nullptr;
    QLabel *Label16 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QWidget *AreaNavegador = nullptr;
    QWebEngineView *WebBrowser1 = nullptr; // created by the first query
    QWidget *PnBase = nullptr;
    QLineEdit *Nome = nullptr;
    QLineEdit *Nascimento = nullptr;
    QLineEdit *CPF = nullptr;
    QLineEdit *RG = nullptr;
    QLineEdit *UF = nullptr;
    QComboBox *Consulta = nullptr;
    QPushButton *Consultar = nullptr;
    QPushButton *Sair = nullptr;
    QWidget *Panel1 = nullptr;
    QLineEdit *Codigo = nullptr;
    QLineEdit *Senha = nullptr;
    QLineEdit *Banco = nullptr;
    QLineEdit *Agencia = nullptr;
    QLineEdit *Conta = nullptr;
    QLineEdit *Cheque = nullptr;
    QLineEdit *Qtde = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *host = nullptr;
    QComboBox *Port = nullptr;
    QPushButton *Conectar = nullptr;
    QPushButton *Desconectar = nullptr;
    QTcpSocket *Sock = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QPlainTextEdit *Transacao = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QPlainTextEdit *Resposta = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
};

extern TFCONSULTASCPCSocket *FCONSULTASCPCSocket;
